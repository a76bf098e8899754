#include "engine/json/Json.h"

namespace engine {

JsonResult<JsonValue> Json::Parse(std::string_view text) {
    try {
        return JsonResult<JsonValue>::Success(JsonValue::parse(text));
    } catch (const JsonValue::exception& error) {
        // Syntax errors and numbers a double cannot hold ("1e400") alike. Drop the library's
        // "[json.exception.parse_error.101] " tag; the rest says where and why. The library also
        // quotes the token it broke off at, which may be a user id or a token cut mid-string from
        // a reply, and the error text ends up in logs: everything from the quote on goes.
        std::string_view message = error.what();
        if (auto end = message.find("] "); message.starts_with("[json.exception") && end != message.npos) {
            message.remove_prefix(end + 2);
        }
        for (const std::string_view quote :
             {std::string_view("; last read:"), std::string_view(" parsing '")}) {
            message = message.substr(0, message.find(quote));
        }
        return JsonResult<JsonValue>::Failure("invalid JSON: " + std::string(message));
    }
}

std::string Json::Dump(const JsonValue& value) {
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

std::string Json::DumpIndented(const JsonValue& value, int indent) {
    return value.dump(indent, ' ', false, JsonValue::error_handler_t::replace);
}

}  // namespace engine

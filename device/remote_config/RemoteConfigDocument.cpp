/*
 * Converts between a JSON object and the flat list of key and text pairs the service works with.
 * Parse checks size, syntax and top-level type in that order and stops at the first failure; Write
 * stores the texts as JSON strings, so the original types are already gone in a stored document.
 */
#include "device/remote_config/RemoteConfigDocument.h"

#include "engine/json/Json.h"

namespace device {
namespace {

std::string TextOf(const engine::JsonValue& value) {
    if (value.is_string()) {
        // Taken without the quotes a JSON dump would add, so "5" and 5 give the same text.
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "true" : "false";
    }
    if (value.is_null()) {
        return {};
    }
    return engine::Json::Dump(value);
}

}  // namespace

engine::JsonResult<RemoteConfigValues> RemoteConfigDocument::Parse(std::string_view text,
                                                                   std::size_t maxBytes) {
    using Result = engine::JsonResult<RemoteConfigValues>;
    // A text of exactly maxBytes passes.
    if (text.size() > maxBytes) {
        return Result::Failure("the document has " + std::to_string(text.size()) + " bytes, more than " +
                               std::to_string(maxBytes));
    }
    auto parsed = engine::Json::Parse(text);
    if (!parsed) {
        return Result::Failure(parsed.Error());
    }
    if (!parsed->is_object()) {
        return Result::Failure(std::string("expected an object, found ") + parsed->type_name());
    }
    RemoteConfigValues values;
    values.reserve(parsed->size());
    for (const auto& [key, value] : parsed->items()) {
        values.emplace_back(key, TextOf(value));
    }
    return Result::Success(std::move(values));
}

std::string RemoteConfigDocument::Write(const RemoteConfigValues& values) {
    engine::JsonValue document = engine::JsonValue::object();
    for (const auto& [key, text] : values) {
        // A key that occurs twice keeps its last text.
        document[key] = text;
    }
    return engine::Json::DumpIndented(document) + "\n";
}

}  // namespace device

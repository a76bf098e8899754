#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonResult.h"
#include "engine/result/Status.h"

namespace engine {

// The engine's JSON utility: records (see JsonFields.h) to compact text and back.
// Reading ignores unknown members. FromText gives every declared field its zero value (0, false,
// "", empty list) before filling it, so a member missing from the text reads as zero whatever the
// constructor starts it at; Overwrite keeps the object's values for missing members instead.
class RecordJson final {
public:
    template <class T>
    static std::string ToText(const T& record) {
        std::string out;
        JsonCodec<T>::Write(out, record);
        return out;
    }

    template <class T>
    static JsonValue ToValue(const T& record) {
        return Json::Parse(ToText(record)).Value();
    }

    template <class T>
    static JsonResult<T> FromText(std::string_view text) {
        auto parsed = Json::Parse(text);
        if (!parsed) {
            return JsonResult<T>::Failure(parsed.Error());
        }
        return FromValue<T>(*parsed);
    }

    template <class T>
    static JsonResult<T> FromValue(const JsonValue& value) {
        T record{};
        JsonReadState state(JsonReadMode::Fresh);
        if (auto status = ReadTop(value, record, state); !status) {
            return JsonResult<T>::Failure(status.Error());
        }
        return JsonResult<T>::Success(std::move(record));
    }

    // On failure the record is left as it was.
    template <class T>
    static Status Overwrite(std::string_view text, T& record) {
        auto parsed = Json::Parse(text);
        if (!parsed) {
            return Status::Failure(parsed.Error());
        }
        T copy = record;
        JsonReadState state(JsonReadMode::Overwrite);
        auto status = ReadTop(*parsed, copy, state);
        if (status) {
            record = std::move(copy);
        }
        return status;
    }

private:
    template <class T>
    static Status ReadTop(const JsonValue& value, T& record, JsonReadState& state) {
        // A whole record must be an object; "null" or "[]" is no record at all.
        if constexpr (JsonRecord<T>) {
            if (!value.is_object()) {
                return Status::Failure(std::string("expected an object, found ") + value.type_name());
            }
        }
        if (!JsonCodec<T>::Read(value, record, state)) {
            return Status::Failure(state.Error());
        }
        return Status::Success();
    }
};

}  // namespace engine

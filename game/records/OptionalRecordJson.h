#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonCodec.h"

namespace engine {

// A nested record that may be absent. An absent one is written as its parameterless form (every
// such record of the profile reads that form as "none"), so the text stays an object of the
// record's fields; a missing member or a JSON null reads as absent.
template <JsonRecord T>
struct JsonCodec<std::optional<T>> {
    static void Write(std::string& out, const std::optional<T>& value) {
        JsonCodec<T>::Write(out, value.has_value() ? *value : T{});
    }

    static bool Read(const JsonValue& in, std::optional<T>& value, JsonReadState& state) {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        if (!value.has_value()) {
            value.emplace();
        }
        return JsonCodec<T>::Read(in, *value, state);
    }

    static void Zero(std::optional<T>& value) { value.reset(); }
};

}  // namespace engine

#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/JsonResult.h"
#include "engine/json/JsonValue.h"

namespace engine {

// The general JSON object model: parse with a readable error, dump, and typed member reads.
class Json final {
public:
    static JsonResult<JsonValue> Parse(std::string_view text);

    // Compact, no white space; text that is not valid UTF-8 is replaced, never thrown about.
    static std::string Dump(const JsonValue& value);
    static std::string DumpIndented(const JsonValue& value, int indent = 2);

    // The member `key` of an object when it has the asked type (an integer in range for
    // integral types), else the fallback.
    template <class T>
    static T Get(const JsonValue& object, std::string_view key, T fallback) {
        if (!object.is_object()) {
            return fallback;
        }
        auto it = object.find(key);
        if (it == object.end()) {
            return fallback;
        }
        return As<T>(*it, std::move(fallback));
    }

    template <class T>
    static T As(const JsonValue& value, T fallback) {
        if constexpr (std::same_as<T, bool>) {
            return value.is_boolean() ? value.get<bool>() : fallback;
        } else if constexpr (std::integral<T>) {
            if (value.is_number_unsigned()) {
                auto number = value.get<std::uint64_t>();
                return std::in_range<T>(number) ? static_cast<T>(number) : fallback;
            }
            if (value.is_number_integer()) {
                auto number = value.get<std::int64_t>();
                return std::in_range<T>(number) ? static_cast<T>(number) : fallback;
            }
            return fallback;
        } else if constexpr (std::floating_point<T>) {
            return value.is_number() ? static_cast<T>(value.get<double>()) : fallback;
        } else if constexpr (std::same_as<T, std::string>) {
            return value.is_string() ? value.get<std::string>() : fallback;
        } else {
            static_assert(std::same_as<T, JsonValue>,
                          "Json::Get reads bool, numbers, std::string or JsonValue");
            return value;
        }
    }
};

}  // namespace engine

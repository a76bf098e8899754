/*
 * Turns C++ values into JSON text and parsed JSON back into C++ values, with the codec picked at
 * compile time from the value's type. Writing appends straight to one output string, without
 * building a JsonValue tree first. Lists, maps and records hand each element to the codec of its
 * own type, so nesting needs no extra code. A failed read records its reason in the shared
 * JsonReadState and returns false; every enclosing level then puts its own step in front of the
 * path and returns false as well.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/json/JsonReadState.h"
#include "engine/json/JsonText.h"
#include "engine/json/JsonValue.h"

namespace engine {

// How one field type is written, read and zeroed. Specialise it for a type of your own:
//   static void Write(std::string& out, const T& value);
//   static bool Read(const JsonValue& in, T& value, JsonReadState& state);  // false after state.Fail
//   static void Zero(T& value);
// A JSON null reads as the zero value, like a missing member.
template <class T>
struct JsonCodec {
    // The condition depends on T, so it fails only when a type without a codec is used, not when
    // this header is included.
    static_assert(sizeof(T) == 0,
                  "this type has no JSON form: declare its fields with QUENDLE_JSON_FIELDS or specialise "
                  "engine::JsonCodec for it");
};

namespace json_detail {

// Returns what Fail returns, so a Read can report and give up in a single return statement. The
// message names the kind of value found, not its content.
inline bool Mismatch(JsonReadState& state, std::string_view expected, const JsonValue& in) {
    return state.Fail("expected " + std::string(expected) + ", found " + in.type_name());
}

}  // namespace json_detail

// Strict about type: 0, 1 and "true" are refused rather than converted.
template <>
struct JsonCodec<bool> {
    static void Write(std::string& out, bool value) { out += value ? "true" : "false"; }
    static bool Read(const JsonValue& in, bool& value, JsonReadState& state) {
        if (in.is_null()) {
            value = false;
            return true;
        }
        if (!in.is_boolean()) {
            return json_detail::Mismatch(state, "a boolean", in);
        }
        value = in.get<bool>();
        return true;
    }
    static void Zero(bool& value) { value = false; }
};

// std::integral also covers bool, which is left out here because it has a codec and a JSON form of
// its own.
template <std::integral T>
requires(!std::same_as<T, bool>) struct JsonCodec<T> {
    static void Write(std::string& out, T value) { JsonText::AppendInteger(out, value); }

    static bool Read(const JsonValue& in, T& value, JsonReadState& state) {
        if (in.is_null()) {
            value = 0;
            return true;
        }
        // Integers are taken from nlohmann's exact 64-bit forms, never through a double.
        if (in.is_number_unsigned()) {
            // Has to be tested before is_number_integer, which is true for unsigned values as
            // well: 18446744073709551615 fetched as a signed 64-bit number would become -1.
            return Assign(in.get<std::uint64_t>(), value, state);
        }
        if (in.is_number_integer()) {
            return Assign(in.get<std::int64_t>(), value, state);
        }
        if (in.is_number_float()) {
            double number = in.get<double>();
            // Other writers may put 5.0 for 5; a fraction or a value past 2^63 is not an integer.
            if (!std::isfinite(number) || number != std::trunc(number) || std::fabs(number) >= 0x1p63) {
                return state.Fail("expected an integer, found " + in.dump());
            }
            // The checks above make this cast well defined. 1e3 arrives here as 1000.0 and gives
            // 1000, while 5.5 was refused. The range of T itself is still to be checked by Assign.
            return Assign(static_cast<std::int64_t>(number), value, state);
        }
        return json_detail::Mismatch(state, "an integer", in);
    }

    static void Zero(T& value) { value = 0; }

private:
    template <std::integral Source>
    static bool Assign(Source number, T& value, JsonReadState& state) {
        // Compares by mathematical value, whatever the signs of the two types. For an 8-bit
        // unsigned T both 300 and -1 are refused, where a bare cast would give 44 and 255. On
        // failure the target keeps its old value.
        if (!std::in_range<T>(number)) {
            return state.Fail("integer " + std::to_string(number) + " is out of range");
        }
        value = static_cast<T>(number);
        return true;
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static void Write(std::string& out, T value) {
        if constexpr (std::is_same_v<T, float>) {
            JsonText::AppendFloat(out, value);
        } else {
            // Any type other than float, long double included, is written with the precision of a
            // double.
            JsonText::AppendDouble(out, static_cast<double>(value));
        }
    }

    static bool Read(const JsonValue& in, T& value, JsonReadState& state) {
        if (in.is_null()) {
            value = 0;
            return true;
        }
        if (!in.is_number()) {
            return json_detail::Mismatch(state, "a number", in);
        }
        // Integers are accepted too; beyond 2^53 they may be rounded to the nearest double.
        double number = in.get<double>();
        // Checked before the cast, which is undefined for a value the type cannot hold. For float,
        // 1e39 is refused because the largest float is about 3.4e38.
        if (std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            return state.Fail("number " + in.dump() + " is out of range");
        }
        value = static_cast<T>(number);
        return true;
    }

    static void Zero(T& value) { value = 0; }
};

// Enumerations are written as their numbers.
template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Number = std::underlying_type_t<T>;

    static void Write(std::string& out, T value) { JsonText::AppendInteger(out, static_cast<Number>(value)); }
    static bool Read(const JsonValue& in, T& value, JsonReadState& state) {
        Number number = 0;
        // Goes through the codec of the underlying type, so null gives 0 and a number too large
        // for that type is refused.
        if (!JsonCodec<Number>::Read(in, number, state)) {
            return false;
        }
        // A number that matches no enumerator is kept as it is, so code that switches over the
        // value must expect one.
        value = static_cast<T>(number);
        return true;
    }
    // Zero is the number 0, even for an enumeration that has no enumerator of that value.
    static void Zero(T& value) { value = static_cast<T>(0); }
};

template <>
struct JsonCodec<std::string> {
    static void Write(std::string& out, const std::string& value) { JsonText::AppendString(out, value); }
    static bool Read(const JsonValue& in, std::string& value, JsonReadState& state) {
        if (in.is_null()) {
            value.clear();
            return true;
        }
        if (!in.is_string()) {
            return json_detail::Mismatch(state, "a string", in);
        }
        // get_ref borrows the parsed string, so the text is copied once, into the target.
        value = in.get_ref<const std::string&>();
        return true;
    }
    static void Zero(std::string& value) { value.clear(); }
};

// A member holding free-form JSON is written as it stands.
template <>
struct JsonCodec<JsonValue> {
    static void Write(std::string& out, const JsonValue& value) {
        // Compact output. Invalid UTF-8 is replaced; the library's default would throw.
        out += value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
    }
    // Accepts everything and cannot fail. A null stays a JSON null here, which is also what Zero
    // sets.
    static bool Read(const JsonValue& in, JsonValue& value, JsonReadState&) {
        value = in;
        return true;
    }
    static void Zero(JsonValue& value) { value = nullptr; }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Write(std::string& out, const std::vector<T>& list) {
        out += '[';
        bool first = true;
        for (const T& item : list) {
            if (!first) {
                out += ',';
            }
            first = false;
            JsonCodec<T>::Write(out, item);
        }
        out += ']';
    }

    static bool Read(const JsonValue& in, std::vector<T>& list, JsonReadState& state) {
        // Cleared in every read mode: a list is replaced, never merged with its old items. After a
        // failure it holds the items read before the bad one.
        list.clear();
        if (in.is_null()) {
            return true;
        }
        if (!in.is_array()) {
            return json_detail::Mismatch(state, "an array", in);
        }
        list.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            // A new item each round, so nothing carries over from the one before. Outside Fresh
            // mode, members missing from a record in the list keep the defaults this gives them.
            T item{};
            if (!JsonCodec<T>::Read(in[i], item, state)) {
                // The path grows from the inside out. For a bad price in the third entry of
                // "items", ".price" comes first, then "[2]" and ".items" go in front, giving
                // ".items[2].price".
                state.PrependPath("[" + std::to_string(i) + "]");
                return false;
            }
            list.push_back(std::move(item));
        }
        return true;
    }

    static void Zero(std::vector<T>& list) { list.clear(); }
};

// Maps with text keys are JSON objects (written in key order).
template <class T>
struct JsonCodec<std::map<std::string, T>> {
    static void Write(std::string& out, const std::map<std::string, T>& map) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : map) {
            if (!first) {
                out += ',';
            }
            first = false;
            // Keys are arbitrary text, so they go through the same string writer as values.
            JsonText::AppendString(out, key);
            out += ':';
            JsonCodec<T>::Write(out, item);
        }
        out += '}';
    }

    static bool Read(const JsonValue& in, std::map<std::string, T>& map, JsonReadState& state) {
        // As with lists, the old entries go first, in every read mode.
        map.clear();
        if (in.is_null()) {
            return true;
        }
        if (!in.is_object()) {
            return json_detail::Mismatch(state, "an object", in);
        }
        for (const auto& [key, item] : in.items()) {
            T value{};
            if (!JsonCodec<T>::Read(item, value, state)) {
                state.PrependPath("." + key);
                return false;
            }
            map.emplace(key, std::move(value));
        }
        return true;
    }

    static void Zero(std::map<std::string, T>& map) { map.clear(); }
};

// Records: their declared fields in declaration order, base fields first.
template <JsonRecord T>
struct JsonCodec<T> {
    // Without this check a derived record would compile with its base's list, and its own fields
    // would be left out of both writing and reading.
    static_assert(JsonAccess::DeclaredBy<T>,
                  "this record inherits its base's JSON field list; declare its own with "
                  "QUENDLE_JSON_FIELDS_WITH_BASE");

    static void Write(std::string& out, const T& record) {
        out += '{';
        bool first = true;
        // The comma fold runs strictly left to right, so members appear in the order of the field
        // list, and the shared flag puts a comma before each but the first.
        std::apply(
            [&](const auto&... field) { (WriteField(out, first, field.name, record.*field.member), ...); },
            JsonAccess::Fields<T>());
        out += '}';
    }

    static bool Read(const JsonValue& in, T& record, JsonReadState& state) {
        if (in.is_null()) {
            // Null zeroes the whole record in every mode, even where a missing member would be
            // left alone.
            Zero(record);
            return true;
        }
        if (!in.is_object()) {
            return json_detail::Mismatch(state, "an object", in);
        }
        // Fresh mode makes missing members zero; otherwise they keep what the record held. Reading
        // {"level":2} into level 5 and coins 7 gives coins 0 when Fresh, else 7. Nested records
        // follow the same mode, as the state is passed down.
        if (state.Mode() == JsonReadMode::Fresh) {
            Zero(record);
        }
        return std::apply(
            [&](const auto&... field) {
                // Stops at the first field that fails; fields before it already hold their new
                // values, so a record from a failed read is a mixture. Members of the input that
                // match no declared field are never looked at.
                return (ReadField(in, field.name, record.*field.member, state) && ...);
            },
            JsonAccess::Fields<T>());
    }

    // Sets zero values, not the defaults written in the record: a field declared with a default of
    // 3 becomes 0.
    static void Zero(T& record) {
        std::apply([&](const auto&... field) { (ZeroField(record.*field.member), ...); },
                   JsonAccess::Fields<T>());
    }

private:
    template <class M>
    static void WriteField(std::string& out, bool& first, std::string_view name, const M& value) {
        if (!first) {
            out += ',';
        }
        first = false;
        JsonText::AppendString(out, name);
        out += ':';
        JsonCodec<M>::Write(out, value);
    }

    template <class M>
    static bool ReadField(const JsonValue& in, std::string_view name, M& value, JsonReadState& state) {
        // Read has already made sure that the input is an object.
        auto it = in.find(name);
        if (it == in.end()) {
            // A missing member is no error and leaves the value as it was, which in Fresh mode is
            // already zero.
            return true;
        }
        if (!JsonCodec<M>::Read(*it, value, state)) {
            state.PrependPath("." + std::string(name));
            return false;
        }
        return true;
    }

    template <class M>
    static void ZeroField(M& value) {
        JsonCodec<M>::Zero(value);
    }
};

}  // namespace engine

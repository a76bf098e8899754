#pragma once

#include <concepts>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/json/JsonValue.h"

namespace engine {

// What a settings member holds: the name of its kind for the help text, and the first object
// member in a JSON value that the kind has no field for. Wrong types are the codecs' matter.
template <class T>
struct SettingsShape {
    static std::string Name() {
        if constexpr (std::same_as<T, bool>) {
            return "true or false";
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            return "integer";
        } else if constexpr (std::floating_point<T>) {
            return "number";
        } else if constexpr (std::same_as<T, std::string>) {
            return "text";
        } else {
            static_assert(std::same_as<T, JsonValue>, "settings members are JSON field types");
            return "any JSON";
        }
    }

    // Sets path to where the first unknown member is (".name", "[2].name") and returns true.
    static bool FindUnknown(const JsonValue&, std::string&) { return false; }
};

template <class T>
struct SettingsShape<std::vector<T>> {
    static std::string Name() { return "list of " + SettingsShape<T>::Name(); }

    static bool FindUnknown(const JsonValue& in, std::string& path) {
        if (!in.is_array()) {
            return false;
        }
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (SettingsShape<T>::FindUnknown(in[i], path)) {
                path.insert(0, "[" + std::to_string(i) + "]");
                return true;
            }
        }
        return false;
    }
};

template <class T>
struct SettingsShape<std::map<std::string, T>> {
    static std::string Name() { return "object of " + SettingsShape<T>::Name(); }

    static bool FindUnknown(const JsonValue& in, std::string& path) {
        if (!in.is_object()) {
            return false;
        }
        for (const auto& [key, item] : in.items()) {
            if (SettingsShape<T>::FindUnknown(item, path)) {
                path.insert(0, "." + key);
                return true;
            }
        }
        return false;
    }
};

template <JsonRecord T>
struct SettingsShape<T> {
    static std::string Name() { return "object"; }

    static bool FindUnknown(const JsonValue& in, std::string& path) {
        if (!in.is_object()) {
            return false;
        }
        for (auto member = in.begin(); member != in.end(); ++member) {
            Lookup lookup{member.key(), member.value(), path};
            std::apply([&](const auto&... field) { (lookup.Visit(field), ...); }, JsonAccess::Fields<T>());
            if (!lookup.known) {
                path = "." + member.key();
                return true;
            }
            if (lookup.found) {
                path.insert(0, "." + member.key());
                return true;
            }
        }
        return false;
    }

private:
    // One member of the value, looked for among the record's fields.
    struct Lookup {
        const std::string& key;
        const JsonValue& item;
        std::string& path;
        bool known = false;
        bool found = false;

        template <class Owner, class Member>
        void Visit(const JsonField<Owner, Member>& field) {
            if (!known && field.name == key) {
                known = true;
                found = SettingsShape<Member>::FindUnknown(item, path);
            }
        }
    };
};

}  // namespace engine

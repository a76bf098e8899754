#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace engine {

// A text member that only an environment variable fills, never a file.
template <class Owner>
struct SettingsSecret {
    std::string_view name;
    std::string_view variable;
    std::string Owner::*member;
};

// A text member held to a form: a source that gives it a value outside the form is refused at
// load, the error naming the member and the form, never the value.
template <class Owner>
struct SettingsCheck {
    std::string_view name;
    std::string Owner::*member;
    bool (*accepts)(std::string_view value);
    // What the form is, as the error says it: "32 upper-case letters and digits".
    std::string_view form;
};

// A settings record is a record with JSON fields (see JsonFields.h) and a name. Its values are
// the asset "config/<SettingsName>", then the member <SettingsName> of the settings file, member
// by member; its secrets, when it names any, come from the environment alone:
//
//     struct GameBackendSettings {
//         static constexpr std::string_view SettingsName = "GameBackend";
//         std::string backendBaseAddress;
//         std::string adminKey;
//         QUENDLE_JSON_FIELDS(GameBackendSettings, backendBaseAddress)
//         static constexpr auto SettingsSecrets() {
//             return std::array{engine::SettingsSecret<GameBackendSettings>{
//                 "adminKey", "QUENDLE_ADMIN_KEY", &GameBackendSettings::adminKey}};
//         }
//     };
//
// Members held to a form are listed the same way, as `static constexpr auto SettingsChecks()`
// returning an array of SettingsCheck.
template <class T>
concept SettingsRecord = JsonRecord<T> && std::default_initializable<T> && std::copyable<T> && requires {
    { T::SettingsName } -> std::convertible_to<std::string_view>;
};

template <SettingsRecord T>
constexpr auto SettingsSecretsOf() {
    if constexpr (requires { T::SettingsSecrets(); }) {
        return T::SettingsSecrets();
    } else {
        return std::array<SettingsSecret<T>, 0>{};
    }
}

template <SettingsRecord T>
constexpr auto SettingsChecksOf() {
    if constexpr (requires { T::SettingsChecks(); }) {
        return T::SettingsChecks();
    } else {
        return std::array<SettingsCheck<T>, 0>{};
    }
}

}  // namespace engine

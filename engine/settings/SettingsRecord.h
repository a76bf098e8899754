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

}  // namespace engine

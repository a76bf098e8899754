#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace device {

// The application's build information: the settings record "Version" that the game reads too,
// so game and framework report one version.
struct AppVersion {
    static constexpr std::string_view SettingsName = "Version";

    int versionNumber = 1;
    int buildNumber = 1;
    std::string commit = "none-auto";

    QUENDLE_JSON_FIELDS(AppVersion, versionNumber, buildNumber, commit)

    // The values of the run; the defaults until set.
    static const AppVersion& Current();
    static void SetCurrent(AppVersion version);
};

// "versionNumber.buildNumber" of the run's build information.
std::string ApplicationVersion();
// The running device's model.
std::string DeviceModel();

}  // namespace device

#pragma once

#include <cstdint>
#include <string>

#include "web3/OvoConfigs.h"

namespace engine {
class SettingsCatalog;
}

namespace omnara {

// The SDK's configuration records, read through the one settings loader (a missing asset gives
// the defaults and the loader's warning), the build number and the install time of the login.
class OmnaraConfigs final {
public:
    static constexpr const char* InstallTimeKey = "ovo_install_time";

    // Load-time hook: reads the three records.
    static void Init();
    static const OvoBaseConfig& BaseConfig();
    static const OvoAndroidAppConfig& AndroidAppConfig();
    static const OvoIosAppConfig& IosAppConfig();
    // Android's on Android, the other platform's everywhere else.
    static const OvoAppConfig& GetCurrentConfig();
    // The platform's own application id on the web3 platform.
    static const std::string& GetCurrentAppId();
    // The build number without its dots; 0, with a line, when it is no number.
    static int GetBuildVersionCode();
    // Unix milliseconds of the first login attempt on this device, stored on first use; -1, with
    // an error line each time, when the stored text is no number (the text stays).
    static std::int64_t GetInstallationTime();

    // The SDK's records (the three above and the contract's) in the program's settings catalog.
    static void AddSettingsRecords(engine::SettingsCatalog& catalog);
};

}  // namespace omnara

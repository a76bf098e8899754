/*
 * Gives access to the configuration records of the current platform and derives two values: a
 * build number from the base record and an install time kept in the preferences. The records come
 * from the engine's settings on each call, so nothing is cached here. The install time is written
 * on the first request and read back from the store afterwards.
 */
#include "web3/OmnaraConfigs.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "device/platform_info/DevicePlatform.h"
#include "engine/prefs/Preferences.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsCatalog.h"
#include "platform_clients/core/TimeText.h"
#include "web3/OmnaraContractSettings.h"
#include "web3/OmnaraDownloadSettings.h"
#include "web3/OmnaraWalletSettings.h"
#include "web3/OvoLogger.h"
#include "web3/OvoPlatformController.h"

namespace omnara {
namespace {

// Accepts a text only if the number fills it completely; empty text, trailing characters and
// values too large for T give false.
template <class T>
bool ParseWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

void OmnaraConfigs::Init() {
    (void)BaseConfig();
    (void)IosAppConfig();
    (void)AndroidAppConfig();
}

const OvoBaseConfig& OmnaraConfigs::BaseConfig() {
    return engine::Settings::Current<OvoBaseConfig>();
}

const OvoAndroidAppConfig& OmnaraConfigs::AndroidAppConfig() {
    return engine::Settings::Current<OvoAndroidAppConfig>();
}

const OvoIosAppConfig& OmnaraConfigs::IosAppConfig() {
    return engine::Settings::Current<OvoIosAppConfig>();
}

const OvoAppConfig& OmnaraConfigs::GetCurrentConfig() {
    if (device::DevicePlatform::Current().IsAndroid()) {
        return AndroidAppConfig();
    }
    return IosAppConfig();
}

const std::string& OmnaraConfigs::GetCurrentAppId() {
    if (device::DevicePlatform::Current().IsAndroid()) {
        return AndroidAppConfig().AndroidId;
    }
    return IosAppConfig().IosId;
}

int OmnaraConfigs::GetBuildVersionCode() {
    // A copy, because the dots are erased from it: "1.2.30" becomes "1230" and gives 1230.
    std::string digits = BaseConfig().BuildNumber;
    if (digits.empty()) {
        OvoLogger::Log("Could not fetch build number.Error:the base configuration has no build number");
        return 0;
    }
    std::erase(digits, '.');
    int build = 0;
    // Also catches a text made of dots alone, which is empty by now.
    if (!ParseWhole(digits, build)) {
        OvoLogger::Log("Could not parse build number");
        return 0;
    }
    return build;
}

std::int64_t OmnaraConfigs::GetInstallationTime() {
    engine::Preferences& store = engine::Preferences::Current();
    // Once the key exists its value is final: later calls return it, or -1 if it is unreadable,
    // and do not write a new time over it.
    if (store.HasKey(InstallTimeKey)) {
        const std::string stored = store.GetString(InstallTimeKey);
        std::int64_t installTime = 0;
        if (!ParseWhole(stored, installTime)) {
            OvoLogger::LogError("\"" + std::string(InstallTimeKey) +
                                "\" can not be parsed. Current string: " + stored +
                                ". Exception: the text is no whole 64-bit number");
            return -1;
        }
        return installTime;
    }
    const std::int64_t now = OvoPlatformController::ServerTime();
    store.SetString(InstallTimeKey, std::to_string(now));
    // Kept at once: a run killed before the next save would give the device a new install time.
    (void)engine::Preferences::SaveCurrent();
    // Read back from the store so that the log line shows what was really kept; -1 stays if that
    // text does not parse.
    std::int64_t readBack = -1;
    (void)ParseWhole(store.GetString(InstallTimeKey), readBack);
    OvoLogger::Log("Installation time is set to: " + platform_clients::LongDateTimeText(readBack));
    return now;
}

void OmnaraConfigs::AddSettingsRecords(engine::SettingsCatalog& catalog) {
    catalog.Add<OvoBaseConfig>()
        .Add<OvoAndroidAppConfig>()
        .Add<OvoIosAppConfig>()
        .Add<OmnaraContractSettings>()
        .Add<OmnaraWalletSettings>()
        .Add<OmnaraDownloadSettings>();
}

}  // namespace omnara

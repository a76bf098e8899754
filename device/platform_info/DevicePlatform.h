#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace device {

// What the running device tells about itself: the platform ("Android", or "IOS" for tests of
// the other platform's branches), the device model, the application's identifier and product name and whether
// this is a debug build. Read from the settings record "DevicePlatform"; the application's
// version is AppFacts.h's.
struct DevicePlatform {
    static constexpr std::string_view SettingsName = "DevicePlatform";
    static constexpr std::string_view Android = "Android";
    static constexpr std::string_view IOS = "IOS";

    std::string platform = std::string(Android);
    std::string deviceModel = "Quendle Linux";
    bool debugBuild = false;
    std::string applicationIdentifier = "com.quendle.game";
    // The application's name as the player sees it.
    std::string productName = "Quendle";

    QUENDLE_JSON_FIELDS(DevicePlatform, platform, deviceModel, debugBuild, applicationIdentifier, productName)

    bool IsAndroid() const { return platform == Android; }
    bool IsIOS() const { return platform == IOS; }

    // The values of the run; the defaults until set.
    static const DevicePlatform& Current();
    static void SetCurrent(DevicePlatform platform);
};

}  // namespace device

/*
 * Keeps the run's AppVersion in one slot and builds the version text from it; DeviceModel reads
 * DevicePlatform's current record instead.
 */
#include "device/platform_info/AppFacts.h"

#include <utility>

#include "device/platform_info/DevicePlatform.h"
#include "engine/ambient/Ambient.h"

namespace device {
namespace {

// Built on the first call, so static initializers elsewhere can use it too.
engine::Ambient<AppVersion>& Slot() {
    static engine::Ambient<AppVersion> current;
    return current;
}

}  // namespace

const AppVersion& AppVersion::Current() {
    return Slot().Get();
}

void AppVersion::SetCurrent(AppVersion version) {
    Slot().Set(std::move(version));
}

std::string ApplicationVersion() {
    const AppVersion& version = AppVersion::Current();
    // Version 3 with build 41 gives "3.41"; commit is left out.
    return std::to_string(version.versionNumber) + "." + std::to_string(version.buildNumber);
}

std::string DeviceModel() {
    return DevicePlatform::Current().deviceModel;
}

}  // namespace device

/*
 * Holds the run's one DevicePlatform record in a slot built on first use, which SetCurrent fills
 * and Current reads.
 */
#include "device/platform_info/DevicePlatform.h"

#include <utility>

#include "engine/ambient/Ambient.h"

namespace device {
namespace {

engine::Ambient<DevicePlatform>& Slot() {
    static engine::Ambient<DevicePlatform> current;
    return current;
}

}  // namespace

const DevicePlatform& DevicePlatform::Current() {
    return Slot().Get();
}

void DevicePlatform::SetCurrent(DevicePlatform platform) {
    Slot().Set(std::move(platform));
}

}  // namespace device

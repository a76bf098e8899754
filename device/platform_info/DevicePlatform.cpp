#include "device/platform_info/DevicePlatform.h"

#include <utility>

namespace device {
namespace {

DevicePlatform& Slot() {
    static DevicePlatform current;
    return current;
}

}  // namespace

const DevicePlatform& DevicePlatform::Current() {
    return Slot();
}

void DevicePlatform::SetCurrent(DevicePlatform platform) {
    Slot() = std::move(platform);
}

}  // namespace device

#include "device/advertising_id/AdvertisingIdentifier.h"

#include <atomic>

namespace device {
namespace {

std::atomic<AdvertisingIdentifier*>& Slot() {
    static std::atomic<AdvertisingIdentifier*> service{nullptr};
    return service;
}

}  // namespace

AdvertisingIdentifier* AdvertisingIdentifier::Current() {
    return Slot().load();
}

AdvertisingIdentifier* AdvertisingIdentifier::SetCurrent(AdvertisingIdentifier* service) {
    return Slot().exchange(service);
}

}  // namespace device

#include "device/advertising_id/AdvertisingIdentifier.h"

#include "engine/ambient/Ambient.h"

namespace device {
namespace {

constinit engine::Ambient<AdvertisingIdentifier*> slot;

}  // namespace

AdvertisingIdentifier* AdvertisingIdentifier::Current() {
    return slot.Get();
}

AdvertisingIdentifier* AdvertisingIdentifier::SetCurrent(AdvertisingIdentifier* service) {
    return slot.Set(service);
}

}  // namespace device

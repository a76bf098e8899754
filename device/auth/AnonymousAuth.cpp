#include "device/auth/AnonymousAuth.h"

#include "engine/ambient/Ambient.h"

namespace device {
namespace {

constinit engine::Ambient<AnonymousAuth*> slot;

}  // namespace

AnonymousAuth* AnonymousAuth::Current() {
    return slot.Get();
}

AnonymousAuth* AnonymousAuth::SetCurrent(AnonymousAuth* auth) {
    return slot.Set(auth);
}

}  // namespace device

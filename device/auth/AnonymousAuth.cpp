#include "device/auth/AnonymousAuth.h"

namespace device {
namespace {

AnonymousAuth*& Slot() {
    static AnonymousAuth* auth = nullptr;
    return auth;
}

}  // namespace

AnonymousAuth* AnonymousAuth::Current() {
    return Slot();
}

AnonymousAuth* AnonymousAuth::SetCurrent(AnonymousAuth* auth) {
    AnonymousAuth* previous = Slot();
    Slot() = auth;
    return previous;
}

}  // namespace device

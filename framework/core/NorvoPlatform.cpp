/*
 * Holds the two signals as function-local statics: each is built on its first call, and later
 * calls return that same object.
 */
#include "framework/core/NorvoPlatform.h"

namespace norvo {

engine::ConcurrentEvent<>& NorvoPlatform::NorvoPlatformInitialized() {
    static engine::ConcurrentEvent<> event;
    return event;
}

engine::ConcurrentEvent<const std::optional<std::string>&, bool, const std::string&>&
NorvoPlatform::IDFAResponseReceived() {
    static engine::ConcurrentEvent<const std::optional<std::string>&, bool, const std::string&> event;
    return event;
}

}  // namespace norvo

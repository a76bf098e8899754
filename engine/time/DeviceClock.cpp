/*
 * Supplies the current clock, either the one installed or the system's, and derives local time
 * from UTC plus the zone offset.
 */
#include "engine/time/DeviceClock.h"

#include <ctime>

#include "engine/ambient/Ambient.h"

namespace engine {
namespace {

// Initialised at compile time, so code running during static initialisation can already use it.
constinit Ambient<const DeviceClock*> overrideClock;

}  // namespace

UnixMilliseconds DeviceClock::LocalNowMilliseconds() const {
    const auto offset = std::chrono::duration_cast<std::chrono::milliseconds>(UtcOffset());
    return {UtcNowMilliseconds().value + offset.count()};
}

const DeviceClock& DeviceClock::Current() {
    static const SystemDeviceClock system;
    const DeviceClock* installed = overrideClock.Get();
    return installed != nullptr ? *installed : system;
}

// Only the pointer is kept, so the clock must outlive its installation; the returned pointer lets
// nested scopes restore the previous one.
const DeviceClock* DeviceClock::SetCurrent(const DeviceClock* clock) {
    return overrideClock.Set(clock);
}

UnixMilliseconds SystemDeviceClock::UtcNowMilliseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count()};
}

std::chrono::seconds SystemDeviceClock::UtcOffsetAt(UnixSeconds instant) const {
    const std::time_t at = static_cast<std::time_t>(instant.value);
    std::tm local{};
    // An instant that cannot be converted is treated as UTC.
    if (localtime_r(&at, &local) == nullptr) {
        return std::chrono::seconds{0};
    }
    // The offset is in seconds, positive east of UTC, and includes daylight saving in force at
    // that instant.
    return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace engine

#include "platform_clients/core/UnixDateTime.h"

#include "engine/time/DeviceClock.h"

namespace platform_clients {
namespace {

// Local time minus UTC at the instant, from the device clock (a test's clock may stand in).
std::int64_t UtcOffsetSecondsAt(std::int64_t unixSeconds) {
    return engine::DeviceClock::Current().UtcOffsetAt(engine::UnixSeconds{unixSeconds}).count();
}

}  // namespace

engine::CalendarTime FromUnixMilliseconds(std::int64_t ms) {
    return engine::CalendarTime::FromUnix(engine::UnixMilliseconds{ms});
}

std::int64_t ToUnixMilliseconds(const engine::CalendarTime& time, DateTimeKind kind) {
    const std::int64_t counted = time.ToUnix().value;
    if (kind == DateTimeKind::Utc) {
        return counted;
    }
    // Counted as if it were UTC, the wall clock is ahead of its instant by the offset then in
    // force. The offset at the count itself is a first guess; the offset at the instant that the
    // guess gives is the one in force, also when a change of offset lies between the two.
    const std::int64_t wallSeconds = engine::UnixMilliseconds{counted}.ToSeconds().value;
    const std::int64_t guessOffset = UtcOffsetSecondsAt(wallSeconds);
    const std::int64_t offset = UtcOffsetSecondsAt(wallSeconds - guessOffset);
    return counted - offset * 1000;
}

}  // namespace platform_clients

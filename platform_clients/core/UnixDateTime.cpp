#include "platform_clients/core/UnixDateTime.h"

#include <chrono>

#include "engine/time/DeviceClock.h"

namespace platform_clients {

engine::CalendarTime FromUnixMilliseconds(std::int64_t ms) {
    return engine::CalendarTime::FromUnix(engine::UnixMilliseconds{ms});
}

std::int64_t ToUnixMilliseconds(const engine::CalendarTime& time, DateTimeKind kind) {
    const std::int64_t counted = time.ToUnix().value;
    if (kind == DateTimeKind::Utc) {
        return counted;
    }
    return counted - std::chrono::milliseconds(engine::DeviceClock::Current().UtcOffset()).count();
}

}  // namespace platform_clients

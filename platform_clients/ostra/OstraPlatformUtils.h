#pragma once

#include <cstdint>
#include <string>

#include "engine/time/CalendarTime.h"
#include "platform_clients/core/AnalyticsEvent.h"
#include "platform_clients/core/UnixDateTime.h"

namespace ostra {

class OstraPlatformUtils final {
public:
    // "[AnalyticsEvent] <name> <replay id>:" then the time, offline flag, game session and one
    // line per data pair, each line ended. A pair whose name marks a credential or an id
    // (LogRedaction) shows no value.
    static std::string ToPrettyString(const platform_clients::AnalyticsEvent& event);
    // The UTC date and time ms milliseconds after 1970-01-01 00:00:00 UTC.
    static engine::CalendarTime FromMilliseconds(std::int64_t ms);
    // Milliseconds since 1970-01-01 00:00:00 UTC; a local date and time counts in the device's
    // time zone. The caller says which it holds.
    static std::int64_t ToUnixTimeMilliseconds(const engine::CalendarTime& time,
                                               platform_clients::DateTimeKind kind);
};

}  // namespace ostra

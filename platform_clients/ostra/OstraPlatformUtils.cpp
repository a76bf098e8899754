/*
 * Renders an analytics event as multi-line text and converts between calendar time and Unix
 * milliseconds. The text is built from top to bottom in one string, with each data value passing
 * through LogRedaction before it is appended. The time conversions hand their work to the shared
 * core functions, and no state is kept between calls.
 */
#include "platform_clients/ostra/OstraPlatformUtils.h"

#include "engine/log/LogRedaction.h"
#include "platform_clients/core/TextForm.h"

namespace ostra {

std::string OstraPlatformUtils::ToPrettyString(const platform_clients::AnalyticsEvent& event) {
    const auto text = [](const platform_clients::Presence<std::string>& field) {
        return field.HasValue() ? field.Value() : std::string();
    };
    // Absent fields don't drop their line: missing text becomes empty, a missing number 0 and a
    // missing offline flag false. An event without a timestamp therefore reads "timestamp: 0",
    // just like one stamped 0.
    std::string pretty = "[AnalyticsEvent] " + text(event.name) + " " + text(event.replay_id) + ":\n";
    pretty += "timestamp: " + std::to_string(event.timestamp.HasValue() ? event.timestamp.Value() : 0) + "\n";
    pretty +=
        "offline: " + platform_clients::BoolText(event.isOffline.HasValue() && event.isOffline.Value()) +
        "\n";
    pretty +=
        "gameSessionId: " + std::to_string(event.gameSessionID.HasValue() ? event.gameSessionID.Value() : 0) +
        "\n";
    if (event.data.HasValue()) {
        for (const auto& [key, value] : event.data.Value()) {
            pretty += "\"" + key + "\" : \"" + std::string(engine::LogRedaction::Shown(key, value)) + "\"\n";
        }
    }
    return pretty;
}

engine::CalendarTime OstraPlatformUtils::FromMilliseconds(std::int64_t ms) {
    return platform_clients::FromUnixMilliseconds(ms);
}

std::int64_t OstraPlatformUtils::ToUnixTimeMilliseconds(const engine::CalendarTime& time,
                                                        platform_clients::DateTimeKind kind) {
    return platform_clients::ToUnixMilliseconds(time, kind);
}

}  // namespace ostra

/*
 * Builds multi-line log text from an analytics event and maps empty strings to none; the time
 * conversions just forward to the shared platform_clients functions.
 */
#include "platform_clients/norvo/NorvoPlatformUtils.h"

#include "engine/log/LogRedaction.h"
#include "platform_clients/core/TextForm.h"

namespace norvo {

std::optional<std::string> NorvoPlatformUtils::NullifyIfEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

std::string NorvoPlatformUtils::ToPrettyString(const platform_clients::AnalyticsEvent& event) {
    std::string text = "[AnalyticsEvent] " + (event.name.HasValue() ? event.name.Value() : std::string());
    // An unset timestamp prints as 0, the same as one set to 0; the session id below follows the
    // same rule.
    text += "\ntimestamp: " + std::to_string(event.timestamp.HasValue() ? event.timestamp.Value() : 0);
    text += "\noffline: " + platform_clients::BoolText(event.isOffline.HasValue() && event.isOffline.Value());
    text += "\ngameSessionId: " +
            std::to_string(event.gameSessionID.HasValue() ? event.gameSessionID.Value() : 0);
    // Without data the text ends at the session line.
    if (event.data.HasValue()) {
        for (const auto& [key, value] : event.data.Value()) {
            // The key is written as it stands; only the value goes through LogRedaction::Shown,
            // which receives the key as well.
            text += "\n\"" + key + "\":\"" + std::string(engine::LogRedaction::Shown(key, value)) + "\"";
        }
    }
    return text;
}

engine::CalendarTime NorvoPlatformUtils::FromMilliseconds(std::int64_t ms) {
    return platform_clients::FromUnixMilliseconds(ms);
}

std::int64_t NorvoPlatformUtils::ToUnixTimeMilliseconds(const engine::CalendarTime& time,
                                                        platform_clients::DateTimeKind kind) {
    return platform_clients::ToUnixMilliseconds(time, kind);
}

}  // namespace norvo

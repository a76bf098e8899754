#include "platform_clients/norvo/NorvoPlatformUtils.h"

#include "platform_clients/core/TextForm.h"

namespace norvo {

std::optional<std::string> NorvoPlatformUtils::NullifyIfEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

std::string NorvoPlatformUtils::ToPrettyString(const platform_clients::AnalyticsEvent& event) {
    std::string text = "[AnalyticsEvent] " + (event.name.HasValue() ? event.name.Value() : std::string());
    text += "\ntimestamp: " +
            (event.timestamp.HasValue() ? std::to_string(event.timestamp.Value()) : std::string());
    text += "\noffline: " + (event.isOffline.HasValue() ? platform_clients::BoolText(event.isOffline.Value())
                                                        : std::string());
    text += "\ngameSessionId: " +
            (event.gameSessionID.HasValue() ? std::to_string(event.gameSessionID.Value()) : std::string());
    if (event.data.HasValue()) {
        for (const auto& [key, value] : event.data.Value()) {
            text += "\n\"" + key + "\":\"" + value + "\"";
        }
    }
    return text;
}

}  // namespace norvo

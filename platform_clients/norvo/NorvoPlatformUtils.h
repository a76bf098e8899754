#pragma once

#include <optional>
#include <string>

#include "platform_clients/core/AnalyticsEvent.h"

namespace norvo {

class NorvoPlatformUtils final {
public:
    // An empty text becomes none; any other passes through.
    static std::optional<std::string> NullifyIfEmpty(const std::string& text);
    // The log text of an event: its name, time, offline flag, session and data pairs. Events
    // carry no user ids, so the text holds none.
    static std::string ToPrettyString(const platform_clients::AnalyticsEvent& event);
};

}  // namespace norvo

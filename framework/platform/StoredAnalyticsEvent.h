#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform_clients/core/AnalyticsEvent.h"

namespace norvo {

// The stored copy of a pending analytics event ("norvo_event_" + replay id): a JSON object of
// the six members (Name, Timestamp, Data, Replay_id, GameSessionID, IsOffline), a member being
// null when set to nothing and left out when never set, with "__isset" holding the six presence
// flags. Reading it back gives an equal event.
class StoredAnalyticsEvent final {
public:
    static constexpr std::string_view KeyPrefix = "norvo_event_";

    static std::string ToText(const platform_clients::AnalyticsEvent& event);
    // Nullopt for a text that is not JSON or not such an object.
    static std::optional<platform_clients::AnalyticsEvent> Read(std::string_view text);
};

}  // namespace norvo

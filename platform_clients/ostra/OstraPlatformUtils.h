#pragma once

#include <string>

#include "platform_clients/core/AnalyticsEvent.h"

namespace ostra {

class OstraPlatformUtils final {
public:
    // "[AnalyticsEvent] <name> <replay id>:" then the time, offline flag, game session and one
    // line per data pair, each line ended. Events carry no user ids, so the text holds none.
    static std::string ToPrettyString(const platform_clients::AnalyticsEvent& event);
};

}  // namespace ostra

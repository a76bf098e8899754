#pragma once

#include <string>

#include "device/install_attribution/InstallAttribution.h"

namespace quendle {

// The install-attribution service's deferred-deep-link answer as the game reads it; a key the
// answer lacks keeps its default.
struct TenjinAttributionDTO {
    bool clicked_tenjin_link = false;
    bool is_first_session = false;
    std::string ad_network;
    std::string campaign_id;
    std::string advertising_id;
    std::string deferred_deeplink_url;

    // The flags are true for "true" in any letter case; the texts are taken as they are.
    static TenjinAttributionDTO From(const device::DeferredDeeplinkData& data);
};

}  // namespace quendle

#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonFields.h"

namespace norvo {

// One attribution adaptor of the attribution settings, by kind, with the attribution service's
// configuration: the app token (a setting, never logged; the constructed value is the service's
// placeholder, which the service refuses), the environment (sandbox 0, production 1), the id of
// the app's signing secret (0: none is set; the secret itself is never in an asset), the log
// level (verbose 1 to suppress 7) and the two flags.
struct AttributionAdaptorAsset {
    std::string kind = "AdjustAttributionAdaptor";
    std::string appToken = "{YourAppToken}";
    int environment = 0;
    std::int64_t appSecretID = 0;
    int logLevel = 3;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;

    QUENDLE_JSON_FIELDS(AttributionAdaptorAsset, kind, appToken, environment, appSecretID, logLevel,
                        eventBuffering, launchDeferredDeeplink)
};

}  // namespace norvo

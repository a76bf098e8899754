#pragma once

#include <cstddef>
#include <string>

#include "framework/analytics/AnalyticsAdaptor.h"

namespace norvo {

// The reads of the routing operations on a positional payload. Each throws std::out_of_range for
// an item the payload lacks and std::invalid_argument for one that does not read, with the item's
// position in the message; the routing catches both.
class AnalyticsPayload final {
public:
    static const std::string& Item(const AnalyticsEventData& data, std::size_t index);
    // The payload must reach the last item its operation reads.
    static void Require(const AnalyticsEventData& data, std::size_t lastIndex);
    // A 32-bit integer in the invariant culture: surrounding white space and a sign allowed.
    static int Int32(const AnalyticsEventData& data, std::size_t index);
    // A float in the invariant culture: point as separator, exponent, sign and white space allowed.
    static float Float(const AnalyticsEventData& data, std::size_t index);
    // "True" or "False" in any case, surrounding white space allowed.
    static bool Boolean(const AnalyticsEventData& data, std::size_t index);
    // Item 0 is the member name of an AdType.
    static AdType ParseAdType(const AnalyticsEventData& data);
    // The name/value pairs from item 1 on; a later pair with a name already present wins and a
    // trailing name without value is left out. Never throws.
    static AnalyticsFeatureValues FeatureValues(const AnalyticsEventData& data);
};

}  // namespace norvo

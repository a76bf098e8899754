#pragma once

#include <cstddef>

namespace ostra {

// The web3 client's fixed limits; the batch size a login reply proposes is not used.
struct OstraPlatformConfig final {
    // The most analytics events that one trackEvents request carries.
    static constexpr std::size_t MaxAnalyticsEventBatchCount = 10;
};

}  // namespace ostra

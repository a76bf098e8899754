/*
 * Clamps the batch size to at least 1 before the unsigned cast: -5 stores 1.
 */
#include "platform_clients/norvo/NorvoPlatformConfig.h"

#include <algorithm>

namespace norvo {

void NorvoPlatformConfig::SetMaxAnalyticsEventBatchCount(std::int32_t batchSize) {
    _maxAnalyticsEventBatchCount.store(static_cast<std::size_t>(std::max(1, batchSize)));
}

}  // namespace norvo

#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace norvo {

// The analytics batch size of one publisher client: 10 until a login reply sets it.
class NorvoPlatformConfig final {
public:
    static constexpr std::size_t DefaultMaxAnalyticsEventBatchCount = 10;

    std::size_t MaxAnalyticsEventBatchCount() const { return _maxAnalyticsEventBatchCount.load(); }
    // The reply's batchSize, 0 when the reply has none; a batch holds at least one event.
    void SetMaxAnalyticsEventBatchCount(std::int32_t batchSize);

private:
    std::atomic<std::size_t> _maxAnalyticsEventBatchCount{DefaultMaxAnalyticsEventBatchCount};
};

}  // namespace norvo

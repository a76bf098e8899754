#pragma once

#include <cstdint>
#include <string>

namespace norvo {

// What the platform start-up step tells the platform layer about the run's build.
struct AppProperties {
    std::string NorvoSDKVersion = "0.0.0";
    std::int32_t BuildNumber = 0;
    // Unix ms.
    std::int64_t InstallTime = 0;
};

}  // namespace norvo

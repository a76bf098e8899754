#pragma once

#include <string>

namespace device {

// The game-analytics service as the framework's start-up drives it.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;

    // The build text sent with every event; set before Initialize.
    virtual void ConfigureBuild(std::string build) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace device

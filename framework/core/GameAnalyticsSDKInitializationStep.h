#pragma once

#include <memory>
#include <string>

#include "device/game_analytics/GameAnalytics.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {

// Starts the game-analytics service with the application's version as its build; finishes at once.
class GameAnalyticsSDKInitializationStep final : public SDKInitializationStep {
public:
    GameAnalyticsSDKInitializationStep(std::string name, MainThreadRunner runFromMainThread,
                                       std::shared_ptr<device::GameAnalytics> analytics,
                                       std::string applicationVersion);

    const std::shared_ptr<device::GameAnalytics>& Analytics() const { return _analytics; }

protected:
    void InternalStep() override;

private:
    std::shared_ptr<device::GameAnalytics> _analytics;
    std::string _applicationVersion;
};

}  // namespace norvo

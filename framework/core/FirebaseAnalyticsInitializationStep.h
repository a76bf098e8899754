#pragma once

#include <memory>
#include <string>

#include "device/app_analytics/AppAnalytics.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {

// Sets the app-analytics user properties of the framework and the application; finishes at once.
class FirebaseAnalyticsInitializationStep final : public SDKInitializationStep {
public:
    FirebaseAnalyticsInitializationStep(std::string name, MainThreadRunner runFromMainThread,
                                        std::shared_ptr<device::AppAnalytics> analytics,
                                        std::string applicationVersion);

    const std::shared_ptr<device::AppAnalytics>& Analytics() const { return _analytics; }

protected:
    void InternalStep() override;

private:
    std::shared_ptr<device::AppAnalytics> _analytics;
    std::string _applicationVersion;
};

}  // namespace norvo

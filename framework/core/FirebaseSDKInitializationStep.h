#pragma once

#include <memory>
#include <string>

#include "device/app_analytics/AppAnalytics.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {

// Asks the app-analytics service to check its dependencies; finishes when the answer, which
// arrives on a worker thread, says they are available. Otherwise the step stays unfinished.
class FirebaseSDKInitializationStep final : public SDKInitializationStep {
public:
    FirebaseSDKInitializationStep(std::string name, MainThreadRunner runFromMainThread,
                                  std::shared_ptr<device::AppAnalytics> analytics);

protected:
    void InternalStep() override;

private:
    std::shared_ptr<device::AppAnalytics> _analytics;
};

}  // namespace norvo

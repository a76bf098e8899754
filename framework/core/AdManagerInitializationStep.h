#pragma once

#include <memory>
#include <utility>

#include "framework/core/SDKInitializationStep.h"

namespace norvo {

// The ad module's node of the graph: no work of its own. It names the ad-mediation step that the
// module's mediation adapter waits for.
class AdManagerInitializationStep final : public SDKInitializationStep {
public:
    using SDKInitializationStep::SDKInitializationStep;

    const std::shared_ptr<SDKInitializationStep>& ProviderInitStep() const { return _providerInitStep; }
    void SetProviderInitStep(std::shared_ptr<SDKInitializationStep> step) {
        _providerInitStep = std::move(step);
    }

private:
    std::shared_ptr<SDKInitializationStep> _providerInitStep;
};

}  // namespace norvo

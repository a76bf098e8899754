#pragma once

#include "framework/core/SDKInitializationStep.h"

namespace norvo {

// The attribution service's node of the graph: no work of its own.
class AdjustSDKInitializationStep final : public SDKInitializationStep {
public:
    using SDKInitializationStep::SDKInitializationStep;
};

}  // namespace norvo

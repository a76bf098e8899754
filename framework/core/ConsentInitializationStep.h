#pragma once

#include <string>

#include "engine/event/EventToken.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {

// Runs the consent module's consent request on the framework host and finishes at the first
// consent the module applies.
class ConsentInitializationStep final : public SDKInitializationStep {
public:
    using SDKInitializationStep::SDKInitializationStep;
    ~ConsentInitializationStep() override;

protected:
    void InternalStep() override;

private:
    engine::EventToken _consentHandler;
};

}  // namespace norvo

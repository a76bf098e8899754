/*
 * Subscribes to the consent module, starts its request as a host routine and finishes the step
 * when consent is applied.
 */
#include "framework/core/ConsentInitializationStep.h"

#include "engine/log/Log.h"
#include "framework/core/NorvoGameManager.h"

namespace norvo {
namespace {

IConsentManager* Consent() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? host->ConsentManager() : nullptr;
}

}  // namespace

// The handler captures this step, so it must not outlive it. The module is looked up anew because
// the host may be gone by now.
ConsentInitializationStep::~ConsentInitializationStep() {
    if (IConsentManager* consent = Consent()) {
        consent->ConsentApplied().Remove(_consentHandler);
    }
}

void ConsentInitializationStep::InternalStep() {
    NorvoGameManager* host = NorvoGameManager::Instance();
    IConsentManager* consent = Consent();
    if (consent == nullptr) {
        engine::Log::Error("[INITIALIZER] " + Name() + ": there is no consent module");
        return;
    }
    // Subscribing comes before the request starts, so consent applied at once is not missed.
    _consentHandler =
        consent->ConsentApplied().Add([this, consent](ConsentChangeReason, ConsentApplicability, bool, bool) {
            consent->ConsentApplied().Remove(_consentHandler);
            FinalizeStep();
        });
    host->StartRoutine(consent->RequestConsent(), "RequestConsent");
}

}  // namespace norvo

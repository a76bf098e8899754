#pragma once

#include "engine/event/EventToken.h"
#include "framework/core/ConsentSettings.h"
#include "framework/core/IConsentManager.h"
#include "framework/core/ModuleBase.h"

namespace norvo {

// The consent module: asks for the player's consent at start-up unless the acceptance of the
// framework's pop-up is stored, hands each answer to the platform layer (whose login carries it)
// and, once the framework has started, to the analytics, attribution and ad modules, and raises
// ConsentApplied for each. The consent pages' answers reach it through their static event.
// Main thread.
class ConsentManager : public ModuleBase<IConsentSettings>, public IConsentManager, public ConsentModule {
public:
    ConsentManager() = default;
    ~ConsentManager() override;
    ConsentManager(const ConsentManager&) = delete;
    ConsentManager& operator=(const ConsentManager&) = delete;

    void Initialize(std::shared_ptr<IConsentSettings> settings) override;
    ConsentAppliedEvent& ConsentApplied() override { return _consentApplied; }
    engine::Routine RequestConsent() override;
    void ApplyConsent(ConsentChangeReason reason, bool isAnalyticsConsentOn, bool isAdvertisementConsentOn,
                      bool forceApplyAd) override;

private:
    void OnConsentApplied(ConsentChangeReason reason, bool isAnalyticsConsentOn,
                          bool isAdvertisementConsentOn);
    void OnModulesLoaded();

    ConsentAppliedEvent _consentApplied;
    engine::EventToken _pagesListener;
    engine::EventToken _stepListener;
};

}  // namespace norvo

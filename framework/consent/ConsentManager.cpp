/*
 * Brings consent answers together in ApplyConsent, which updates the platform's consent, queues
 * the hand-over to the other modules and raises the change event. Answers come from
 * RequestConsent, from the consent pages through OnConsentApplied, and from direct callers such as
 * the pop-up's refusal. The pop-up's yes reaches RequestConsent through the platform's consent
 * data: the acceptance stored there lets the waiting routine go on. The pages' answers are heard
 * only after Initialize has subscribed to their event.
 */
#include "framework/consent/ConsentManager.h"

#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "framework/consent/ConsentManagementUI.h"
#include "framework/core/BoolText.h"
#include "framework/core/FrameworkBridge.h"
#include "framework/core/IAnalyticsManager.h"
#include "framework/core/IAttributionManager.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/SDKInitializationStep.h"
#include "framework/platform/NorvoPlatform.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {
namespace {

NorvoPlatform* Platform() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? host->Platform() : nullptr;
}

// RequestConsent polls this, so the platform is looked up afresh each time; with no host or
// platform it reports no acceptance.
bool AcceptanceStored() {
    NorvoPlatform* platform = Platform();
    return platform != nullptr && platform->ConsentData()._ATTPermittedForNorvo;
}

// A module that is absent or has no step counts as finished, since waiting for it would never end.
bool StepFinished(const IModule* module) {
    const auto step = module != nullptr ? module->GetInitializationStep() : nullptr;
    return step == nullptr || step->IsInitialized();
}

// Analytics and attribution subscribe to the consent change, the pop-up's opening and its answer
// when their steps finish, which on a fresh install can be after a quick answer: until then
// their events would reach no one.
bool AnswerListenersSubscribed() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host == nullptr ||
           (StepFinished(host->AnalyticsManager()) && StepFinished(host->AttributionManager()));
}

}  // namespace

// Both handlers capture this, and the pages' event is static rather than owned here, so a handler
// left behind would call a destroyed object.
ConsentManager::~ConsentManager() {
    ConsentManagementUI::ConsentApplied().Remove(_pagesListener);
    if (const auto step = GetInitializationStep()) {
        step->Initialized().Remove(_stepListener);
    }
}

void ConsentManager::Initialize(std::shared_ptr<IConsentSettings> settings) {
    engine::Log::Info("[CONSENT] Consent Manager Initialize");
    ModuleBase::Initialize(std::move(settings));
    _pagesListener = ConsentManagementUI::ConsentApplied().Add(
        [this](ConsentChangeReason reason, bool analytics, bool advertising) {
            OnConsentApplied(reason, analytics, advertising);
        });
    if (const auto step = GetInitializationStep()) {
        _stepListener = step->Initialized().Add([this] { OnModulesLoaded(); });
    }
}

void ConsentManager::OnModulesLoaded() {
    CompleteInitialization();
}

// A stored acceptance is applied at once; otherwise the routine opens the pop-up and waits for
// one. Both ways apply full consent and differ in the reason, Skip or Forced.
engine::Routine ConsentManager::RequestConsent() {
    if (!AnswerListenersSubscribed()) {
        engine::Log::Info(
            "[CONSENT] Waiting for the analytics and attribution modules before applying consent");
        co_await engine::WaitUntil(&AnswerListenersSubscribed);
    }
    if (AcceptanceStored()) {
        ApplyConsent(ConsentChangeReason::Skip, true, true, true);
        engine::Log::Info("Skipping Norvo consent with true");
        co_return;
    }
    if (const NorvoGameManager* host = NorvoGameManager::Instance();
        host != nullptr && host->UIManager() != nullptr) {
        host->UIManager()->OpenNewConsentPopUp(false);
    }
    engine::Log::Info("[CONSENT] Waiting for the player's answer to the consent pop-up");
    // A refusal stores no acceptance, so this wait goes on after it; the pop-up applies the
    // refusal itself.
    co_await engine::WaitUntil(&AcceptanceStored);
    ApplyConsent(ConsentChangeReason::Forced, true, true, true);
    engine::Log::Info("Forced Norvo consent with true");
}

// Without a host or a platform this logs an error and returns before any module is called or the
// event is raised.
void ConsentManager::ApplyConsent(ConsentChangeReason reason, bool isAnalyticsConsentOn,
                                  bool isAdvertisementConsentOn, bool forceApplyAd) {
    NorvoGameManager* host = NorvoGameManager::Instance();
    NorvoPlatform* platform = Platform();
    if (host == nullptr || platform == nullptr) {
        engine::Log::Error("[CONSENT] There is no framework host; consent is not applied");
        return;
    }
    platform->LoadConsent();
    const UserConsentData& stored = platform->ConsentData();
    engine::Log::Info(std::string("[NorvoATT] isAnalyticsConsentOn: ") + BoolText(isAnalyticsConsentOn) +
                      ", isAdvertisementConsentOn : " + BoolText(isAdvertisementConsentOn) + ", ");
    engine::Log::Info(std::string("[NorvoATT] ATTNorvoStatus: ") + BoolText(stored._ATTPermittedForNorvo) +
                      ", ATTIOSStatus: " + BoolText(stored._ATTPermittedForIOS));
    engine::Log::Info(std::string("[NorvoATT] ATTIOSPopUpResponded: ") +
                      BoolText(stored._nativeATTPopUpResponded));

    // Before a login response exists the platform is updated even if nothing changed. With true
    // and true stored and applied again, the update is made before login and left out after it.
    const bool noLoginYet =
        host->PlatformClient() == nullptr || host->PlatformClient()->LoginResponse() == nullptr;
    if (noLoginYet || stored._analyticsConsent != isAnalyticsConsentOn ||
        stored._adConsent != isAdvertisementConsentOn) {
        // The ad value goes first here, the reverse of this method's own parameter order.
        platform->UpdateUserConsent(isAdvertisementConsentOn, isAnalyticsConsentOn);
    }

    // The managers are fetched when the callback runs, so the ones present after the host's start
    // get the value. Attribution follows the analytics consent, not the ad consent.
    host->DoAfter([host] { return host->Started(); },
                  [host, isAnalyticsConsentOn] {
                      if (IAttributionManager* attribution = host->AttributionManager()) {
                          attribution->SetConsent(isAnalyticsConsentOn);
                      }
                      if (IAnalyticsManager* analytics = host->AnalyticsManager()) {
                          analytics->SetConsent(isAnalyticsConsentOn);
                      }
                  });
    IAdManager* ads = host->AdManager();
    const ConsentApplicability applicability =
        ads != nullptr ? ads->IsConsentApplicable() : ConsentApplicability::Unknown;
    // RequestConsent passes forceApplyAd as true, so its answers reach the ad step even when
    // applicability is Unknown, while answers from the consent pages need True. The config switch
    // and an ad manager are required either way.
    if (host->NorvoGlobalConfig().advertisementEnabled && ads != nullptr &&
        (applicability == ConsentApplicability::True || forceApplyAd)) {
        host->DoAfter([ads] { return ads->IsInitCompleted(); },
                      [isAdvertisementConsentOn] {
                          engine::Log::Info(isAdvertisementConsentOn ? "[IronSource] Ad Consent Granted"
                                                                     : "[IronSource] Ad Consent Revoked");
                          FrameworkBridge::ToggleFacebookTracking(isAdvertisementConsentOn);
                      });
    }
    engine::Log::Info("[CONSENT EVENT] Consent Status Changed event dispatched.");
    // Raised without waiting for the deferred callbacks above, so listeners can't count on the
    // modules having the new values yet.
    _consentApplied.Invoke(reason, applicability, isAnalyticsConsentOn, isAdvertisementConsentOn);
}

void ConsentManager::OnConsentApplied(ConsentChangeReason reason, bool isAnalyticsConsentOn,
                                      bool isAdvertisementConsentOn) {
    // The mark is saved before ApplyConsent because that method begins by loading the consent
    // data.
    if (NorvoPlatform* platform = Platform()) {
        platform->ConsentData()._consentApplicabilityCollected = true;
        platform->SaveUserConsentData();
    }
    ApplyConsent(reason, isAnalyticsConsentOn, isAdvertisementConsentOn, false);
}

}  // namespace norvo

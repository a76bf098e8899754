/*
 * Connects framework events to the attribution service in two stages. Initialize keeps the
 * settings, looks for the service and waits for the module's step; once that completes, the
 * service is started and then the ad, purchase and level events are subscribed. OnModulesLoaded
 * separately subscribes to the consent prompts and arranges the hand-over of the device id, so the
 * prompt handlers check for a service themselves. The attribution record is written by a service
 * callback and read by framework calls, with _attrMutex guarding it. Callbacks that use the
 * adaptor look at _alive first.
 */
#include "framework/analytics/attribution/AdjustAttributionAdaptor.h"

#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "framework/analytics/payload/EventPayload.h"
#include "framework/core/AdjustSDKInitializationStep.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/IAdManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/IMachineLearningManager.h"
#include "framework/core/IntegrationEvents.h"
#include "framework/core/ModuleSettings.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/core/NorvoGameManager.h"

namespace norvo {
namespace {

constexpr const char* AdRevenueSource = "applovin_max_sdk";

NorvoGameManager* Host() {
    return NorvoGameManager::Instance();
}

// Null both when there is no host and when the host has no ad module, so callers need a single
// check.
IAdManager* Ads() {
    NorvoGameManager* host = Host();
    return host != nullptr ? host->AdManager() : nullptr;
}

IGameEventManager* GameEvents() {
    NorvoGameManager* host = Host();
    return host != nullptr ? host->GameEventManager() : nullptr;
}

const IAdSettings* AdTokens() {
    NorvoGameManager* host = Host();
    return host != nullptr ? host->AdSettings() : nullptr;
}

// Null settings and settings of another type both give no step, because dynamic_cast yields null
// for either.
std::shared_ptr<SDKInitializationStep> ModuleStep(const std::shared_ptr<IAttributionSettings>& settings) {
    const auto* moduleSettings = dynamic_cast<const ModuleSettings*>(settings.get());
    return moduleSettings != nullptr ? moduleSettings->ModuleInitializationStep() : nullptr;
}

}  // namespace

AdjustAttributionAdaptor::AdjustAttributionAdaptor(AttributionAdaptorAsset asset,
                                                   std::shared_ptr<device::AttributionService> service)
    : _asset(std::move(asset)), _service(std::move(service)) {}

void AdjustAttributionAdaptor::Initialize(std::shared_ptr<IAttributionSettings> attributionSettings) {
    // The parameter is empty after this move, so everything below reads the member.
    _moduleSettings = std::move(attributionSettings);
    const auto step = ModuleStep(_moduleSettings);
    // A service passed to the constructor wins. Otherwise it is taken from the step, provided that
    // is the Adjust one; any other step leaves _service null, which is reported when the step
    // completes.
    if (!_service) {
        if (const auto* serviceStep = dynamic_cast<const AdjustSDKInitializationStep*>(step.get())) {
            _service = serviceStep->Service();
        }
    }
    if (step) {
        // The listener holds only a weak reference to _alive, so the step does not prolong the
        // adaptor's life, and a completion that arrives after its destruction does nothing.
        _stepListener = step->Initialized().Add([this, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.lock()) {
                OnAttributionInitStepCompleted();
            }
        });
    }
    // Readiness means that Initialize has run; the service itself is started later, when the step
    // completes.
    initialized = true;
    AttributionAdaptor::Initialize(_moduleSettings);
}

// Reads _moduleSettings without a null check, so it may run only after Initialize was given
// settings. The step-completed path meets this, as the step itself comes from those settings.
device::AttributionConfig AdjustAttributionAdaptor::Configuration() {
    device::AttributionConfig config;
    config.appToken = _asset.appToken;
    // Only the value 1 selects production; 0, 2 or any other number ends up in the sandbox.
    config.environment = _asset.environment == 1 ? device::AttributionEnvironment::Production
                                                 : device::AttributionEnvironment::Sandbox;
    const std::vector<std::int64_t>& secret = _moduleSettings->GetAppSecretInfo();
    // The secret is set only with a nonzero id and exactly four numbers. An id of 7 with three
    // numbers, or four numbers with an id of 0, leaves appSecret untouched.
    if (_asset.appSecretID != 0 && secret.size() == 4) {
        config.appSecret =
            device::AttributionAppSecret{_asset.appSecretID, {secret[0], secret[1], secret[2], secret[3]}};
    }
    // The asset's number is taken directly as the enum's value, so the two numberings have to
    // agree.
    config.logLevel = static_cast<device::AttributionLogLevel>(_asset.logLevel);
    config.eventBuffering = _asset.eventBuffering;
    config.sendInBackground = true;
    config.launchDeferredDeeplink = _asset.launchDeferredDeeplink;
    config.urlStrategy = "india";
    const std::weak_ptr<bool> alive = _alive;
    // These four outcomes are accepted and ignored; only attribution changes and conversion values
    // flow back into the framework.
    config.callbacks.sessionSuccess = [] {};
    config.callbacks.sessionFailure = [] {};
    config.callbacks.eventSuccess = [] {};
    config.callbacks.eventFailure = [] {};
    config.callbacks.attributionChanged = [this, alive](const device::AttributionRecord& attribution) {
        if (alive.lock()) {
            AttributionChangedCallback(attribution);
        }
    };
    config.callbacks.conversionValueUpdated = [this, alive](int conversionValue) {
        if (alive.lock()) {
            OnAdjustConversionValueUpdated(conversionValue);
        }
    };
    return config;
}

void AdjustAttributionAdaptor::OnAttributionInitStepCompleted() {
    // Unsubscribing first keeps a repeated step event from starting the service and adding all the
    // subscriptions a second time.
    if (const auto step = ModuleStep(_moduleSettings)) {
        step->Initialized().Remove(_stepListener);
    }
    engine::Log::Info("[ATTRIBUTION] Adjust Adaptor Initialized");
    // Returning here also skips the subscriptions below, which is why the impression, purchase and
    // level handlers can use _service without checking it.
    if (!_service) {
        engine::Log::Error(
            "[ATTRIBUTION] The attribution module's step brings no attribution service; Adjust is not "
            "started");
        return;
    }
    // Started before anything is subscribed, so no handler can track an event on a service that
    // has not been started.
    _service->Start(Configuration());

    const std::weak_ptr<bool> alive = _alive;
    // Wraps a handler so that it runs only while _alive still exists. The wrapper accepts any
    // arguments, which lets one helper serve events with different signatures.
    auto guarded = [alive](auto handler) {
        return [alive, handler](auto&&... arguments) {
            if (alive.lock()) {
                handler(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    };
    if (IAdManager* ads = Ads()) {
        ads->SubscribeImpressionDataEvent(
            guarded([this](AdImpressionData data) { OnImpressionDataEventCallback(data); }));
        // The arguments are dropped because only the fact of the impression is reported here; its
        // revenue is reported by the impression data handler.
        ads->SubscribeRewardedAdImpression(
            guarded([this](const std::string&, const std::string&, const std::string&, double,
                           const std::string&, int) { OnRewardedImpression(); }));
        ads->SubscribeInterstitialAdImpression(
            guarded([this](const std::string&, const std::string&, const std::string&, double,
                           const std::string&, int) { OnInterstitialImpression(); }));
    }
    if (IGameEventManager* events = GameEvents()) {
        events->SubscribeGameEvent(GameEventType::OnIAPResponse,
                                   guarded([this](const GameEventData* data) { OnIAPResponse(data); }));
        events->SubscribeGameEvent(
            GameEventType::OnSubscriptionResponse,
            guarded([this](const GameEventData* data) { OnSubscriptionResponse(data); }));
        events->SubscribeGameEvent(GameEventType::OnLevelPassed,
                                   guarded([this](const GameEventData*) { OnLevelPassed(); }));
    }
}

void AdjustAttributionAdaptor::OnApplicationPause(bool pauseStatus) {
    engine::Log::Info("[ATTRIBUTION] Adjust Paused");
    // Without a service the call leaves only the log line.
    if (_service) {
        if (pauseStatus) {
            _service->OnPause();
        } else {
            _service->OnResume();
        }
    }
}

// Does not depend on the service having started: the prompt subscriptions are made even when
// _service is null, and their handlers return early in that case.
void AdjustAttributionAdaptor::OnModulesLoaded() {
    SendAdjustUserID();
    if (IGameEventManager* events = GameEvents()) {
        const std::weak_ptr<bool> alive = _alive;
        events->SubscribeGameEvent(GameEventType::OnNorvoConsentPopupResult,
                                   [this, alive](const GameEventData* data) {
                                       if (alive.lock()) {
                                           OnPrePermissionPopupResult(data);
                                       }
                                   });
        events->SubscribeGameEvent(GameEventType::OnATTPopupResult, [this, alive](const GameEventData* data) {
            if (alive.lock()) {
                OnAppleNativePopupResult(data);
            }
        });
    }
    AttributionAdaptor::OnModulesLoaded();
}

bool AdjustAttributionAdaptor::HasAttribution() const {
    std::lock_guard lock(_attrMutex);
    return attr.has_value();
}

// Covers both orders of arrival. An attribution that is already stored is passed on at once;
// otherwise the host is asked to wait for it, and without a host nothing is scheduled.
void AdjustAttributionAdaptor::SendAdjustUserID() {
    if (HasAttribution()) {
        DispatchAttributionId();
        return;
    }
    if (NorvoGameManager* host = Host()) {
        host->DoAfter(
            [this, alive = std::weak_ptr<bool>(_alive)] { return !alive.expired() && HasAttribution(); },
            [this, alive = std::weak_ptr<bool>(_alive)] {
                if (alive.lock()) {
                    DispatchAttributionId();
                }
            });
    }
}

// Requires a stored attribution, as attr is dereferenced unchecked. Both callers test
// HasAttribution first, and nothing in this class empties attr again.
void AdjustAttributionAdaptor::DispatchAttributionId() {
    std::string adid;
    {
        // The id is copied inside this short scope so that the mutex is free before the ad module
        // is called. A listener that led back to HasAttribution would otherwise lock the same
        // non-recursive mutex twice.
        std::lock_guard lock(_attrMutex);
        adid = attr->adid;
    }
    engine::Log::Info("[ATTRIBUTION] Adjust attribution received");
    if (IAdManager* ads = Ads()) {
        ads->DispatchAdProviderEvent(AdProviderEventType::OnAdjustUserIDReadyToSet, {adid});
    }
}

// Only stores the record, replacing any earlier one. Passing the id on is left to the path that
// SendAdjustUserID sets up.
void AdjustAttributionAdaptor::AttributionChangedCallback(const device::AttributionRecord& attribution) {
    std::lock_guard lock(_attrMutex);
    attr = attribution;
}

void AdjustAttributionAdaptor::OnAdjustConversionValueUpdated(int conversionValue) {
    NorvoGameManager* host = Host();
    IMachineLearningManager* modelling = host != nullptr ? host->MLManager() : nullptr;
    // Without a host or a machine learning module the event is still sent, with a total revenue of
    // 0.
    const float totalRevenue = modelling != nullptr ? modelling->TotalRevenueUpto() : 0.0f;
    std::vector<IntegrationEvents::CustomEventParameter> parameters{
        {"Conversion_Value", std::to_string(conversionValue)},
        {"Total_Revenue", NorvoExtensions::ToInvariantRoundTripString(totalRevenue)}};
    if (IGameEventManager* events = GameEvents()) {
        // The parameters are handed over as a pointer to a local vector, which is valid only until
        // this function returns.
        events->IntegrationEvents().NewTrackingEvent("Adjust_Conversion_Value_Updated", &parameters);
    }
}

void AdjustAttributionAdaptor::TrackToken(const std::string& token, std::optional<double> revenue,
                                          std::string currency,
                                          std::vector<std::pair<std::string, std::string>> parameters) {
    // Requires a non-null _service: the prompt handlers check it, and the other callers are
    // subscribed only after that check. A missing revenue means a plain token event.
    _service->TrackEvent({token, revenue, std::move(currency), std::move(parameters)});
}

void AdjustAttributionAdaptor::OnImpressionDataEventCallback(const AdImpressionData& adImpressionData) {
    engine::Log::Info("[Adjust Adaptor] Impression data for adUnit: " + adImpressionData.AdUnit);
    // An impression without a placement is reported with an empty placement string.
    _service->TrackAdRevenue({AdRevenueSource, adImpressionData.Revenue, adImpressionData.Currency,
                              adImpressionData.AdNetworkName, adImpressionData.AdUnit,
                              adImpressionData.Placement.value_or("")});
}

// Both kinds of purchase share this path because currency and amount sit at items 1 and 2 in each
// payload; only the place of the status differs. statusItem must be at least 2, since the size
// check is made against it alone.
void AdjustAttributionAdaptor::TrackPurchase(const GameEventData* eventData, std::size_t statusItem,
                                             const std::string& token) {
    if (eventData == nullptr || eventData->size() <= statusItem) {
        return;
    }
    const auto status = EventPayload::ReadBool((*eventData)[statusItem]);
    const auto amount = EventPayload::ReadFloat((*eventData)[2]);
    // An unreadable status or amount counts like a failed purchase and sends nothing.
    // {"receipt-1", "USD", "4.99", "gold", "quendle.gold_1", "shop", "True"} with status item 6
    // reports 4.99 in USD; with "False" at the end it reports nothing.
    if (!status || !*status || !amount) {
        return;
    }
    TrackToken(token, static_cast<double>(*amount), (*eventData)[1]);
}

void AdjustAttributionAdaptor::OnIAPResponse(const GameEventData* eventData) {
    const IAdSettings* tokens = AdTokens();
    // The status is the seventh item, so a payload of six or fewer is ignored.
    TrackPurchase(eventData, 6, tokens != nullptr ? tokens->GetAdjustIAPToken() : "");
}

void AdjustAttributionAdaptor::OnSubscriptionResponse(const GameEventData* eventData) {
    const IAdSettings* tokens = AdTokens();
    // The status comes one place earlier than in a purchase response, so six items are enough.
    TrackPurchase(eventData, 5, tokens != nullptr ? tokens->GetAdjustSubscriptionToken() : "");
}

void AdjustAttributionAdaptor::OnRewardedImpression() {
    engine::Log::Info("[Adjust Adaptor] Rewarded impression");
    const std::string token = _moduleSettings->GetRewardedImpressionToken();
    // An empty token means that this event is not configured, and it is skipped.
    if (!token.empty()) {
        TrackToken(token);
    }
}

void AdjustAttributionAdaptor::OnInterstitialImpression() {
    engine::Log::Info("[Adjust Adaptor] Interstitial impression");
    const std::string token = _moduleSettings->GetInterstitialImpressionToken();
    if (!token.empty()) {
        TrackToken(token);
    }
}

void AdjustAttributionAdaptor::OnLevelPassed() {
    const IAdManager* ads = Ads();
    // The event's own payload is not used; the level comes from the ad module. Without that module
    // the level is 0, which can never match the milestone.
    const int level = ads != nullptr ? ads->LastPlayedLevel() : 0;
    engine::Log::Info("[Adjust Adaptor] Level passed, last played level: " + std::to_string(level));
    const std::string token = _moduleSettings->GetLevel20PassedToken();
    // Only an exact match counts: levels 19 and 21 send nothing, while passing level 20 again
    // sends the token again.
    if (level == 20 && !token.empty()) {
        TrackToken(token);
    }
}

void AdjustAttributionAdaptor::OnPrePermissionPopupResult(const GameEventData* eventData) {
    const auto authorized =
        eventData == nullptr || eventData->empty() ? std::nullopt : EventPayload::ReadBool((*eventData)[0]);
    // A missing or unreadable answer is dropped rather than reported as denied. The service is
    // checked here because this handler is subscribed even when there is none.
    if (!authorized || !_service) {
        return;
    }
    const IAdSettings* tokens = AdTokens();
    // The group is fixed at "b", the label the native prompt's event carries when
    // showNorvoConsentFirst is on.
    TrackToken(tokens != nullptr ? tokens->GetAdjustPrePermissionPromptToken() : "", std::nullopt, {},
               {{"group", "b"}, {"response", *authorized ? "authorized" : "denied"}});
}

void AdjustAttributionAdaptor::OnAppleNativePopupResult(const GameEventData* eventData) {
    const auto status =
        eventData == nullptr || eventData->empty() ? std::nullopt : EventPayload::ReadInt32((*eventData)[0]);
    if (!status || !_service) {
        return;
    }
    NorvoGameManager* host = Host();
    IABTestingManager* abTesting = host != nullptr ? host->ABTestingManager() : nullptr;
    // Without a host or an A/B testing module the flag counts as off, which puts the answer in
    // group "a".
    const bool consentFirst = abTesting != nullptr && abTesting->GetBool("showNorvoConsentFirst");
    const IAdSettings* tokens = AdTokens();
    // Only status 3 is reported as authorized. With the flag off, 3 gives group a and authorized,
    // while 2 gives group a and denied.
    TrackToken(tokens != nullptr ? tokens->GetAdjustApplePopupToken() : "", std::nullopt, {},
               {{"group", consentFirst ? "b" : "a"}, {"response", *status == 3 ? "authorized" : "denied"}});
}

}  // namespace norvo

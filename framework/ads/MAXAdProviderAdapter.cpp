/*
 * Loads and shows banner, interstitial and rewarded ads through the mediation SDK and reports
 * their course to the ad event hub. Initialize stores the ad unit ids and waits for the SDK's
 * start step; OnProviderStarted then registers the callbacks and schedules the first loads. SDK
 * callbacks may arrive on other threads, so each is copied and posted to the main thread, where
 * the handlers update flags, failure counts and the stored ad record, raise hub events and request
 * the next ad. Delayed and posted work holds the adapter weakly, so the adapter must be owned by a
 * shared_ptr.
 */
#include "framework/ads/MAXAdProviderAdapter.h"

#include <atomic>
#include <sstream>
#include <utility>

#include "device/platform_info/AppFacts.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "framework/ads/AdKeywords.h"
#include "framework/core/AdManagerInitializationStep.h"
#include "framework/core/AdSettings.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/IDataManager.h"
#include "framework/core/MAXSDKInitializationStep.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/platform/NorvoPlatformHost.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {
namespace {

using AdType = AdvertisementData::AdType;

// Looked up anew on each use instead of being kept, and may be null; callers check it.
NorvoGameManager* Host() {
    return NorvoGameManager::Instance();
}

// Null when the host, its data manager or the ad data is absent. Callers then skip the record
// keeping and go on, so hub events do not depend on it.
AdvertisementData* Record() {
    NorvoGameManager* host = Host();
    IDataManager* data = host != nullptr ? host->DataManager() : nullptr;
    return data != nullptr && data->GetAdData() ? data->GetAdData()->Data() : nullptr;
}

// Default stream formatting keeps six significant digits: 0.0123456789 becomes 0.0123457, and
// 0.00001 becomes 1e-05. It serves the log lines only; the record and the events get the full
// value.
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Writes the ad's details as one line. The unit is passed separately from the info because some
// callers have it as its own callback argument.
void LogAd(std::string_view handler, const std::string& unit, const device::AdInfo& info) {
    engine::Log::Info("[MAX AD PROVIDER] " + std::string(handler) + " adUnitID: " + unit +
                      ":placement:" + info.placement + ":revenue:" + Number(info.revenue) +
                      ":creativeIdentifier" + info.creativeIdentifier + ":networkname:" + info.networkName +
                      ":networkPlacement:" + info.networkPlacement +
                      ":adunitIdentifier:" + info.adUnitIdentifier);
}

// Counterpart of LogAd for failures. It is written at info level, since a failed load is followed
// by a retry.
void LogError(std::string_view handler, const std::string& unit, const device::AdError& error) {
    engine::Log::Info("[Max AD PROVIDER] " + std::string(handler) + " adUnitID: " + unit +
                      ", Message: " + error.message + ":AdLoadFailureInfo:" + error.adLoadFailureInfo);
}

// One more consecutive failure, cycling 1 to 5; the wait before the next attempt in seconds.
int StepFailCount(int& counter) {
    // From 0 the counter goes 1, 2, 3, 4, 5 and back to 1, so the waits are 2, 4, 8, 16, 32 and
    // again 2 seconds. A successful load sets the counter to 0, which makes the next wait 2.
    counter = counter + 1 > 5 ? 1 : counter + 1;
    return 1 << counter;
}

// Stores whether the last request of this ad type succeeded; without a record nothing is stored.
void SetStatus(AdType type, bool status) {
    if (AdvertisementData* record = Record()) {
        record->SetLastAdRequestStatus(type, status);
    }
}

// The parameters are taken by value because they live on in the coroutine while it waits; a
// reference could dangle by the time it resumes.
engine::Routine Wait(std::weak_ptr<MAXAdProviderAdapter> self, double seconds,
                     std::function<void(MAXAdProviderAdapter&)> work) {
    // Waits in real time, so a paused or slowed game does not stretch the delay. Zero still waits
    // for the next frame, so the work never runs inside the call that scheduled it.
    if (seconds > 0) {
        co_await engine::WaitForSecondsRealtime(seconds);
    } else {
        co_await engine::NextFrame();
    }
    // The adapter may have been destroyed during the wait; then the work is dropped. The locked
    // pointer keeps it alive until the work returns.
    if (const auto adapter = self.lock()) {
        work(*adapter);
    }
}

// The steady clock does not jump when the device's time is changed. The result is only logged.
double SecondsSince(std::chrono::steady_clock::time_point time) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - time).count();
}

}  // namespace

MAXAdProviderAdapter::MAXAdProviderAdapter(IAdEventHub& hub) : _hub(hub) {}

// The start listener captures a plain this, so it must not outlive the adapter. The SDK listeners
// hold the adapter weakly but are removed as well, while the members they refer to still exist.
MAXAdProviderAdapter::~MAXAdProviderAdapter() {
    if (_providerInitStep) {
        _providerInitStep->Initialized().Remove(_providerStartedListener);
    }
    for (const auto& unregister : _unregister) {
        unregister();
    }
}

void MAXAdProviderAdapter::Initialize(const AdSettings& settings) {
    // Both times start now, so the first "after ... seconds" log counts from initialization.
    _lastRewardedRequest = _lastInterstitialRequest = std::chrono::steady_clock::now();
    _consentApplicability = ConsentApplicability::Unknown;
    // The unit ids are copied once here; later changes to the settings have no effect until the
    // next call. OnPaidImpression also uses them to tell the ad types apart.
    bannerAdUnitId = settings.GetBannerAdID();
    rewardedAdUnitId = settings.GetRewardedAdID();
    interstitialAdUnitId = settings.GetInterstitialAdID();
    const auto moduleStep =
        std::dynamic_pointer_cast<AdManagerInitializationStep>(settings.ModuleInitializationStep());
    // The start step to wait for is named by the ad module's own step, so the settings must hold a
    // step of that type. Any other type, or none, ends in the error below.
    _providerInitStep = moduleStep != nullptr ? moduleStep->ProviderInitStep() : nullptr;
    const auto sdkStep = std::dynamic_pointer_cast<MAXSDKInitializationStep>(_providerInitStep);
    // Without the SDK step there is nothing to load from: no listener is added, so the start
    // sequence never runs.
    if (sdkStep == nullptr) {
        engine::Log::Error(
            "[Max AD PROVIDER] The ad module's step names no ad-mediation start step; no ad loads");
        return;
    }
    // The mediation object is set before the SDK has started, so a non-null _mediation does not
    // mean that loading has begun.
    _mediation = sdkStep->Mediation();
    // Loading starts from this event and not here, since the SDK must have started first. The
    // token is kept so that the listener can be removed on start or on destruction.
    _providerStartedListener = _providerInitStep->Initialized().Add([this] { OnProviderStarted(); });
}

void MAXAdProviderAdapter::OnProviderStarted() {
    // The sequence below must run once; a second run would register every callback twice and
    // report each ad event twice.
    _providerInitStep->Initialized().Remove(_providerStartedListener);
    // Taken here, on the main thread: the SDK's threads only use the list.
    if (const NorvoPlatformHost* platformHost = NorvoPlatformHost::Instance()) {
        // Must come before RegisterCallbacks, because Post drops its work while the list is null.
        _mainThread = platformHost->CallbackList();
    }
    // Registered before the first requests, so that no load result arrives without a listener.
    RegisterCallbacks();
    RequestConsentApplicability();
    LoadWithDelay(true, "secondsBeforeLoadingFirstInterstitial");
    LoadWithDelay(false, "secondsBeforeLoadingFirstRewarded");
    engine::Log::Info("[Max AD PROVIDER] SDK Initialized");
    // Set last, after the callbacks are in place and the first loads have been requested or
    // scheduled.
    _initialized = true;
}

// The way from SDK and client threads to the main thread. The adapter's state is changed there,
// which is why its flags and counters need no lock.
void MAXAdProviderAdapter::Post(Work work) {
    if (_mainThread == nullptr) {
        return;
    }
    _mainThread->Add(
        [self = weak_from_this(), work = std::move(work)] {
            // Checked again when the work runs, as the adapter may have gone while the entry
            // waited in the list.
            if (const auto adapter = self.lock()) {
                work(*adapter);
            }
        },
        0.0f, false);
}

// Runs the work on the main thread after the delay, or on the next frame for 0. Without a host it
// returns an empty handle and the work never runs, so callers must not rely on it for cleanup.
engine::RoutineHandle MAXAdProviderAdapter::After(double seconds, Work work, std::string name) {
    NorvoGameManager* host = Host();
    if (host == nullptr) {
        return {};
    }
    return host->StartRoutine(Wait(weak_from_this(), seconds, std::move(work)), std::move(name));
}

void MAXAdProviderAdapter::RegisterCallbacks() {
    // The adapter keeps references to these events for unregistering, so the mediation object must
    // stay alive until the destructor has removed the listeners.
    device::AdMediationCallbacks& sdk = _mediation->Callbacks();
    // Each SDK callback hands a copy of its arguments to the main thread.
    const auto listen = [this](auto& event, auto handler) {
        // The listener takes the SDK's arguments by reference, but the inner lambda stores copies,
        // since the originals may be gone once the main thread gets to them. The weak pointer lets
        // a late callback end quietly.
        const engine::EventToken token = event.Add([self = weak_from_this(), handler](const auto&... args) {
            if (const auto adapter = self.lock()) {
                adapter->Post(
                    [handler, ... values = args](MAXAdProviderAdapter& a) { handler(a, values...); });
            }
        });
        // One undo function per listener, run by the destructor. It binds to the event itself and
        // keeps the token by value.
        _unregister.push_back([&event, token] { event.Remove(token); });
    };
    // The SDK passes the reward before the ad info, while OnReward takes the info first.
    listen(sdk.rewardedReceivedReward,
           [](MAXAdProviderAdapter& a, const std::string&, const device::AdReward& reward,
              const device::AdInfo& info) { a.OnReward(info, reward); });
    listen(sdk.rewardedHidden, [](MAXAdProviderAdapter& a, const std::string&, const device::AdInfo& info) {
        a.OnRewardedClosed(info);
    });
    listen(sdk.rewardedDisplayFailed,
           [](MAXAdProviderAdapter& a, const std::string& unit, const device::AdError& error,
              const device::AdInfo&) { a.OnRewardedShowFailed(unit, error); });
    listen(sdk.rewardedLoaded, [](MAXAdProviderAdapter& a, const std::string&, const device::AdInfo& info) {
        a.OnRewardedLoaded(info);
    });
    listen(sdk.rewardedLoadFailed, [](MAXAdProviderAdapter& a, const std::string& unit,
                                      const device::AdError& error) { a.OnRewardedLoadFailed(unit, error); });
    // Clicks only need a log line and a hub event, so they are handled here. Without a stored
    // context the event carries an empty string.
    listen(sdk.rewardedClicked,
           [](MAXAdProviderAdapter& a, const std::string& unit, const device::AdInfo& info) {
               LogAd("OnRewardedVideoClickedEvent", unit, info);
               a._hub.CallbackRewardedAdClicked(a.rewardedAdContext.value_or(""), a.rewardedAdUnitId);
           });
    // The revenue callbacks of all three ad types lead to one handler, which tells them apart by
    // the unit id.
    listen(sdk.rewardedRevenuePaid, [](MAXAdProviderAdapter& a, const std::string&,
                                       const device::AdInfo& info) { a.OnPaidImpression(info); });
    // Only logged: the hub learns of a shown interstitial from its paid impression and its
    // closing.
    listen(sdk.interstitialDisplayed,
           [](MAXAdProviderAdapter&, const std::string& unit, const device::AdInfo& info) {
               LogAd("OnInterstitialShownEvent", unit, info);
           });
    listen(sdk.interstitialLoadFailed,
           [](MAXAdProviderAdapter& a, const std::string& unit, const device::AdError& error) {
               a.OnInterstitialLoadFailed(unit, error);
           });
    listen(sdk.interstitialLoaded, [](MAXAdProviderAdapter& a, const std::string&,
                                      const device::AdInfo& info) { a.OnInterstitialLoaded(info); });
    listen(sdk.interstitialClicked,
           [](MAXAdProviderAdapter& a, const std::string& unit, const device::AdInfo& info) {
               LogAd("OnInterstitialClickedEvent", unit, info);
               a._hub.CallbackInterstitialAdClicked(a.ContextName(), a.interstitialAdUnitId);
           });
    listen(sdk.interstitialHidden, [](MAXAdProviderAdapter& a, const std::string&,
                                      const device::AdInfo& info) { a.OnInterstitialClosed(info); });
    listen(sdk.interstitialRevenuePaid, [](MAXAdProviderAdapter& a, const std::string&,
                                           const device::AdInfo& info) { a.OnPaidImpression(info); });
    listen(sdk.bannerLoadFailed, [](MAXAdProviderAdapter& a, const std::string& unit,
                                    const device::AdError& error) { a.OnBannerFailed(unit, error); });
    listen(sdk.bannerClicked, [](MAXAdProviderAdapter& a, const std::string&, const device::AdInfo& info) {
        a.OnBannerClicked(info);
    });
    listen(sdk.bannerLoaded, [](MAXAdProviderAdapter& a, const std::string&, const device::AdInfo& info) {
        a.OnBannerLoaded(info);
    });
    listen(sdk.bannerRevenuePaid, [](MAXAdProviderAdapter& a, const std::string&,
                                     const device::AdInfo& info) { a.OnPaidImpression(info); });
    // Beyond the SDK's usual set: without it a failed interstitial display would never finish.
    listen(sdk.interstitialDisplayFailed,
           [](MAXAdProviderAdapter& a, const std::string& unit, const device::AdError& error,
              const device::AdInfo&) { a.OnInterstitialDisplayFailed(unit, error); });
}

// Asks the platform client whether consent rules apply to this player. Without a client the
// applicability stays Unknown and nothing is requested.
void MAXAdProviderAdapter::RequestConsentApplicability() {
    NorvoGameManager* host = Host();
    NorvoPlatformClient* client = host != nullptr ? host->PlatformClient() : nullptr;
    if (client == nullptr) {
        return;
    }
    // The client answers on its worker: the first answer is taken there, the listener removed on
    // the main thread, where its token was kept.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    // Added before the request is sent, so a quick answer is not missed. The flag is shared
    // through a pointer, so copies of the listener see the same one.
    _consentListener = client->ConsentApplicabilityReceivedEvent.Add(
        [self = weak_from_this(), answered](platform_clients::RequestStatus status, bool applicable) {
            // exchange sets the flag and returns its former value in one step: the first answer
            // gets false and goes on, while later ones get true and stop, even when two arrive at
            // once.
            if (answered->exchange(true)) {
                return;
            }
            if (const auto adapter = self.lock()) {
                adapter->Post(
                    [status, applicable](MAXAdProviderAdapter& a) { a.OnConsentAnswer(status, applicable); });
            }
        });
    client->RequestConsentApplicability();
}

void MAXAdProviderAdapter::OnConsentAnswer(platform_clients::RequestStatus status, bool applicable) {
    // The client is looked up again, because it may have gone between the request and the posted
    // answer.
    if (NorvoGameManager* host = Host(); host != nullptr && host->PlatformClient() != nullptr) {
        host->PlatformClient()->ConsentApplicabilityReceivedEvent.Remove(_consentListener);
    }
    engine::Log::Info("Consent applicability request resulted with status:" +
                      std::string(platform_clients::ToString(status)));
    // Only a successful answer decides True or False. After any other status the value stays as it
    // was, Unknown on the first run, so callers can tell "no answer" from "does not apply".
    if (status == platform_clients::RequestStatus::SuccessCompleted) {
        _consentApplicability = applicable ? ConsentApplicability::True : ConsentApplicability::False;
    }
}

// Reads the wait from the A/B settings under the given key. With A/B testing off, or without its
// manager, the delay is 0 and the request goes out within this call.
void MAXAdProviderAdapter::LoadWithDelay(bool interstitial, std::string_view key) {
    NorvoGameManager* host = Host();
    int delay = 0;
    if (host != nullptr && host->NorvoGlobalConfig().abTestingEnabled &&
        host->ABTestingManager() != nullptr) {
        delay = host->ABTestingManager()->GetInt(key);
        if (interstitial) {
            engine::Log::Info("[Max AD PROVIDER] delaying loading of the interstitial for " +
                              std::to_string(delay) + " seconds..");
        } else {
            engine::Log::Info("[MAX AD PROVIDER] delaying loading of the rewarded for " +
                              std::to_string(delay) + " seconds..");
        }
    }
    interstitial ? RequestInterstitial(delay) : RequestRewarded(delay);
}

// Asked live on every call instead of being kept in a flag, since an ad's readiness can change
// without this adapter hearing of it.
bool MAXAdProviderAdapter::UnitReady(bool interstitial) const {
    // Before Initialize has found the SDK step, neither kind of ad is ready.
    if (_mediation == nullptr) {
        return false;
    }
    try {
        return interstitial ? _mediation->IsInterstitialReady(interstitialAdUnitId)
                            : _mediation->IsRewardedAdReady(rewardedAdUnitId);
    } catch (const std::exception&) {
        return false;  // a failing readiness call counts as not ready
    }
}

// Works in two passes: with a cool-off it only schedules itself again with 0, and that second call
// sends the request. Both passes check readiness and loading, because another path may have
// requested or loaded an ad during the wait.
void MAXAdProviderAdapter::RequestInterstitial(int coolOff) {
    const bool ready = UnitReady(true);
    engine::Log::Info("[Max AD PROVIDER] Request Interstitial Start. cooloff:" + std::to_string(coolOff) +
                      ", int ready: " + (ready ? "True" : "False") +
                      ", int loading: " + (interstitialAdLoading ? "True" : "False"));
    // At most one request is out at a time. A handler that wants a new load must therefore clear
    // the loading flag first, or its request ends here.
    if (ready || interstitialAdLoading) {
        engine::Log::Info("[Max AD PROVIDER] Interstitial Ad loaded or currently loading");
        return;
    }
    if (coolOff != 0) {
        engine::Log::Info("[Max AD PROVIDER] Interstitial Cool Off, will delay.");
        engine::Log::Info("[Max AD PROVIDER] Delaying Interstitial Ad request for " +
                          std::to_string(coolOff) + " seconds");
        // The loading flag stays false during the wait, so a request with cool-off 0 can overtake
        // this one; the delayed call then finds an ad loading or ready and stops.
        After(
            coolOff, [](MAXAdProviderAdapter& a) { a.RequestInterstitial(0); }, "InterstitialRequest");
        return;
    }
    engine::Log::Info("[Max AD PROVIDER] Requesting Interstitial Ad after " +
                      Number(SecondsSince(_lastInterstitialRequest)) + " seconds delaying");
    // Set only when a request really goes out, not when one is scheduled, so the next log line
    // shows the time between two real requests.
    _lastInterstitialRequest = std::chrono::steady_clock::now();
    // The hub hears of the request before the SDK does, so Requested precedes Loaded or Failed.
    _hub.CallbackInterstitialAdRequested(ContextName(), interstitialAdUnitId,
                                         Keywords(AdType::InterstitialAd));
    _mediation->LoadInterstitial(interstitialAdUnitId);
    engine::Log::Info("[Max AD PROVIDER] Max Interstitial Requested");
    // Stays true until OnInterstitialLoaded or OnInterstitialLoadFailed clears it.
    interstitialAdLoading = true;
}

// Follows the same two passes as RequestInterstitial, with its own loading flag and time, so the
// two ad types never block each other.
void MAXAdProviderAdapter::RequestRewarded(int coolOff) {
    if (UnitReady(false) || rewardedAdLoading) {
        engine::Log::Info("[MAX AD PROVIDER] Rewarded Ad loaded or currently loading");
        return;
    }
    if (coolOff != 0) {
        engine::Log::Info("[Max AD PROVIDER] Delaying Rewarded Ad request for " + std::to_string(coolOff) +
                          " seconds");
        After(
            coolOff, [](MAXAdProviderAdapter& a) { a.RequestRewarded(0); }, "RewardedRequest");
        return;
    }
    engine::Log::Info("[Max AD PROVIDER] RequestRewardedAd after " +
                      Number(SecondsSince(_lastRewardedRequest)) + " seconds delaying");
    _lastRewardedRequest = std::chrono::steady_clock::now();
    _hub.CallbackRewardedAdRequested(rewardedAdUnitId, Keywords(AdType::RewardedAd));
    _mediation->LoadRewardedAd(rewardedAdUnitId);
    // Cleared by OnRewardedLoaded and OnRewardedLoadFailed; until then further rewarded requests
    // are turned away above.
    rewardedAdLoading = true;
}

// Builds the keyword text sent with the Requested events from the stored ad record and the app's
// current state. Without a record it is empty; without a host the A/B and IDFA inputs count as
// absent.
std::string MAXAdProviderAdapter::Keywords(AdType type) const {
    const AdvertisementData* record = Record();
    if (record == nullptr) {
        return {};
    }
    NorvoGameManager* host = Host();
    AdKeywordSources sources;
    sources.appVersion = device::ApplicationVersion();
    sources.abTestingEnabled = host != nullptr && host->NorvoGlobalConfig().abTestingEnabled;
    sources.abTesting = host != nullptr ? host->ABTestingManager() : nullptr;
    sources.idfaReceived = host != nullptr && host->IdfaReceived();
    // Set only when the record has a value for this type, so that "no value yet" stays distinct
    // from a rate of 0.
    if (record->HasCTR(type)) {
        sources.ctr = record->GetCTR(type);
    }
    return BuildAdKeywords(type, *record, sources);
}

// Names the context of the last interstitial asked for, not of the one being loaded. After an
// AfterResume show, the request for the next ad still reports AfterResume until another show
// changes it.
std::string MAXAdProviderAdapter::ContextName() const {
    return std::string(ToString(_lastShownInterstitialContext));
}

// Returns the position in the retry cycle, 0 to 5, not a total: after six failures in a row it is
// 1 again.
int MAXAdProviderAdapter::RequestFailCount(AdType type) const {
    switch (type) {
        case AdType::RewardedAd:
            return rewardedRequestFailCount;
        case AdType::InterstitialAd:
            return interstitialRequestFailCount;
        case AdType::BannerAd:
            return bannerRequestFailCount;
    }
    return 0;
}

void MAXAdProviderAdapter::ShowInterstitialAd(InterstitialAdContext context) {
    // Stored before the SDK is asked to show, because the events that follow name the ad by it and
    // OnInterstitialClosed decides from it whether to grant a reward.
    _lastShownInterstitialContext = context;
    engine::Log::Info("[Max AD PROVIDER] OnInterstitialVideoReadyShow adUnitID: " + interstitialAdUnitId);
    if (_mediation != nullptr) {
        _mediation->ShowInterstitial(interstitialAdUnitId);
    }
}

void MAXAdProviderAdapter::ShowRewardedAd(const std::string& context) {
    engine::Log::Info("[Max AD PROVIDER] ShowRewardedAd");
    // Without a ready ad no hub event is raised, and the context is cleared so that later events
    // do not name an earlier show. A ready unit also proves that _mediation is set, so it is used
    // below without a check.
    if (!UnitReady(false)) {
        rewardedAdContext.reset();
        engine::Log::Info("[Max AD PROVIDER] Rewarded Ad is not ready");
        return;
    }
    engine::Log::Info("[Max AD PROVIDER] OnRewardedVideoReadyShow adUnitID: " + rewardedAdUnitId);
    rewardedAdContext = context;
    // Triggered goes out before the SDK shows the ad, so listeners can prepare before it covers
    // the game.
    _hub.CallbackRewardedAdTriggered(context, rewardedAdUnitId);
    // A second copy for the paid impression: a later show attempt that finds no ad clears
    // rewardedAdContext but leaves this one.
    _lastShownRewardedContext = context;
    _mediation->ShowRewardedAd(rewardedAdUnitId);
}

bool MAXAdProviderAdapter::RewardedAdReadyToShow() {
    return UnitReady(false);
}

bool MAXAdProviderAdapter::InterstitialAdReadyToShow() {
    return UnitReady(true);
}

float MAXAdProviderAdapter::GetBannerHeight(float width) const {
    // The height is 0 until the mediation object exists, so a layout reserves no space for a
    // banner yet.
    return _mediation != nullptr ? _mediation->GetAdaptiveBannerHeight(width) : 0.0f;
}

void MAXAdProviderAdapter::OnInterstitialLoaded(const device::AdInfo& info) {
    LogAd("OnInterstitialLoadedEvent", info.adUnitIdentifier, info);
    // Ends the run of failures, so the next failed load waits 2 seconds again.
    interstitialRequestFailCount = 0;
    SetStatus(AdType::InterstitialAd, true);
    _hub.CallbackInterstitialAdLoaded(ContextName(), interstitialAdUnitId);
    interstitialAdLoading = false;
}

// Reports the failure and schedules the next attempt. Every failure plans a new one, so loading
// goes on without a limit, at most 32 seconds apart as far as this wait is concerned.
void MAXAdProviderAdapter::OnInterstitialLoadFailed(const std::string& unit, const device::AdError& error) {
    LogError("OnInterstitialFailedEvent", unit, error);
    // Must be cleared before RequestInterstitial below, which would otherwise return at once as
    // "currently loading" and end the retries.
    interstitialAdLoading = false;
    const int wait = StepFailCount(interstitialRequestFailCount);
    engine::Log::Info("[Max AD PROVIDER] - interstitial ad request in " + std::to_string(wait) + " seconds");
    SetStatus(AdType::InterstitialAd, false);
    _hub.CallbackInterstitialAdFailed(ContextName(), interstitialAdUnitId, error.message);
    // Finished follows a failed load too, so a listener waiting for the end of an interstitial is
    // released.
    _hub.CallbackInterstitialAdFinished(ContextName(), interstitialAdUnitId);
    RequestInterstitial(wait);
}

// A failed display is not a failed load: the retry counter stays as it is and a new ad is
// requested without a wait, unless the unit is still ready or already loading.
void MAXAdProviderAdapter::OnInterstitialDisplayFailed(const std::string& unit,
                                                       const device::AdError& error) {
    LogError("OnInterstitialShowFailedEvent", unit, error);
    SetStatus(AdType::InterstitialAd, false);
    _hub.CallbackInterstitialAdFailed(ContextName(), interstitialAdUnitId, error.message);
    _hub.CallbackInterstitialAdFinished(ContextName(), interstitialAdUnitId);
    RequestInterstitial(0);
}

// Closes the ad's course in a fixed order: Dismissed, Finished, then the reward where one is due,
// and last the next load.
void MAXAdProviderAdapter::OnInterstitialClosed(const device::AdInfo& info) {
    LogAd("OnInterstitialDismissedEvent", info.adUnitIdentifier, info);
    _hub.CallbackInterstitialAdDismissed(ContextName(), interstitialAdUnitId);
    _hub.CallbackInterstitialAdFinished(ContextName(), interstitialAdUnitId);
    // Here the interstitial took the place of a rewarded ad, so closing it earns the reward. The
    // event carries the interstitial's unit id, which tells it from a real rewarded ad.
    if (_lastShownInterstitialContext == InterstitialAdContext::InsteadOfRewarded) {
        _hub.CallbackRewardedAdRewarded(ContextName(), interstitialAdUnitId);
    }
    LoadWithDelay(true, "secondsBeforeLoadingNextInterstitial");
}

void MAXAdProviderAdapter::OnRewardedLoaded(const device::AdInfo& info) {
    LogAd("OnRewardedVideoLoaded", info.adUnitIdentifier, info);
    rewardedRequestFailCount = 0;
    // Cleared before the hub is told, so listeners of Loaded find the adapter no longer loading.
    rewardedAdLoading = false;
    SetStatus(AdType::RewardedAd, true);
    _hub.CallbackRewardedAdLoaded(rewardedAdUnitId);
}

void MAXAdProviderAdapter::OnRewardedLoadFailed(const std::string& unit, const device::AdError& error) {
    LogError("OnRewardedVideoLoadFailed", unit, error);
    // Needed before the retry at the end, for the same reason as with interstitials.
    rewardedAdLoading = false;
    // The rewarded counter is separate: three failed rewarded loads (2, 4, 8 seconds) do not
    // lengthen the wait for interstitials.
    const int wait = StepFailCount(rewardedRequestFailCount);
    SetStatus(AdType::RewardedAd, false);
    _hub.CallbackRewardedAdFailed(rewardedAdUnitId, error.message);
    RequestRewarded(wait);
}

void MAXAdProviderAdapter::OnRewardedShowFailed(const std::string& unit, const device::AdError& error) {
    LogError("OnRewardedVideoShowFailedEvent", unit, error);
    SetStatus(AdType::RewardedAd, false);
    _hub.CallbackRewardedAdFailed(rewardedAdUnitId, error.message);
    // A screen waiting for the end of the ad gets it: Finished, never Rewarded.
    _hub.CallbackRewardedAdFinished(rewardedAdContext.value_or(""), rewardedAdUnitId);
    // Asks for a replacement at once; the retry counter is untouched, because the load itself had
    // worked.
    RequestRewarded(0);
}

// Raised by the SDK's reward callback, separately from closing. Amount, label and validity are
// only logged; the hub gets the context and the unit.
void MAXAdProviderAdapter::OnReward(const device::AdInfo& info, const device::AdReward& reward) {
    LogAd("OnRewardedVideoReceivedRewardEvent", info.adUnitIdentifier, info);
    engine::Log::Info("[MAX AD PROVIDER] reward_amount:" + std::to_string(reward.amount) + ":reward_label:" +
                      reward.label + ":reward_isvalid:" + (reward.isValid ? "True" : "False"));
    _hub.CallbackRewardedAdRewarded(rewardedAdContext.value_or(""), rewardedAdUnitId);
}

// Closing alone grants nothing: Dismissed and Finished go out whether or not a reward was
// reported. The next load then waits for its own configured delay.
void MAXAdProviderAdapter::OnRewardedClosed(const device::AdInfo& info) {
    LogAd("OnRewardedVideoClosedEvent", info.adUnitIdentifier, info);
    _hub.CallbackRewardedAdDismissed(rewardedAdContext.value_or(""), rewardedAdUnitId);
    _hub.CallbackRewardedAdFinished(rewardedAdContext.value_or(""), rewardedAdUnitId);
    LoadWithDelay(false, "secondsBeforeLoadingNextRewarded");
}

// Records the revenue of one impression and reports it twice: to the callback of its ad type, and
// as general impression data for every unit.
void MAXAdProviderAdapter::OnPaidImpression(const device::AdInfo& info) {
    LogAd("OnImpressionTrackedEvent", info.adUnitIdentifier, info);
    // An empty network name is replaced once here, so the record and both reports show the same
    // word.
    const std::string network = info.networkName.empty() ? "undefined" : info.networkName;
    const std::string& unit = info.adUnitIdentifier;
    // The type stays empty when the unit matches none of the three ids. Then the record and the
    // typed callback are skipped, and the general event still goes out with the format Banner.
    AdFormat format = AdFormat::Banner;
    std::optional<AdType> type;
    if (unit == interstitialAdUnitId) {
        type = AdType::InterstitialAd;
        format = AdFormat::Interstitial;
    } else if (unit == rewardedAdUnitId) {
        type = AdType::RewardedAd;
        format = AdFormat::Rewarded;
    } else if (unit == bannerAdUnitId) {
        type = AdType::BannerAd;
    }
    if (type) {
        if (AdvertisementData* record = Record()) {
            record->SetPriority(*type, -1);
            record->SetLastNetwork(*type, network);
            record->SetLastApproxPrice(*type, info.revenue);
            record->IncrementAdImpressionCount(*type);
        }
        switch (*type) {
            case AdType::InterstitialAd:
                _hub.CallbackInterstitialAdImpression(ContextName(), network, info.placement, info.revenue,
                                                      unit, -1);
                break;
            case AdType::RewardedAd:
                // Uses the copy taken when the ad was shown, since rewardedAdContext may have been
                // cleared before the revenue arrives.
                _hub.CallbackRewardedAdImpression(_lastShownRewardedContext, network, info.placement,
                                                  info.revenue, unit, -1);
                break;
            case AdType::BannerAd:
                _hub.CallbackBannerAdImpression(network, info.placement, info.revenue, unit, -1);
                break;
        }
    }
    AdImpressionData data;
    data.AdNetworkName = network;
    data.AdFormat = format;
    data.AdUnit = unit;
    // An empty placement leaves the field at its default instead of storing an empty text.
    if (!info.placement.empty()) {
        data.Placement = info.placement;
    }
    data.Revenue = info.revenue;
    data.Currency = "USD";
    _hub.DispatchImpressionDataEvent(data);
}

// Schedules the creation of a banner and keeps the handle, so that hiding, loading, failing or a
// click can cancel it while it waits. Callers must make sure that _mediation is set, since the
// work uses it without a check.
void MAXAdProviderAdapter::RequestBanner(double delay) {
    _bannerRoutine = After(
        delay,
        [delay](MAXAdProviderAdapter& a) {
            // The position is read when the work runs, so a ShowBannerAd call during the wait
            // still changes where the banner is created.
            a._hub.CallbackBannerAdRequested(a.bannerAdUnitId, a.Keywords(AdType::BannerAd));
            a._mediation->CreateBanner(a.bannerAdUnitId, a._bannerPosition);
            a._mediation->SetBannerBackgroundColor(a.bannerAdUnitId, "#FFFFFF");
            engine::Log::Info(
                std::string("[MAX AD PROVIDER] - Requesting Banner and Refreshing the ad. AdPosition: ") +
                (a._bannerPosition == device::AdViewPosition::TopCenter ? "TopCenter" : "BottomCenter") +
                ", delay: " + Number(delay) + " seconds");
            // Takes over from the handle: first the waiting routine, then this flag, tells
            // ShowBannerAd that a request is under way. Loading or failing clears it.
            a._bannerRequestPending = true;
        },
        "BannerRequest");
}

// Cancels a banner request that is still waiting. Calling it with nothing scheduled does nothing,
// so callers need not check first.
void MAXAdProviderAdapter::StopBannerRoutine() {
    if (!_bannerRoutine.IsValid()) {
        return;
    }
    if (NorvoGameManager* host = Host()) {
        host->StopRoutine(_bannerRoutine);
    }
    // Cleared even without a host, because a handle left valid would make ShowBannerAd believe
    // that a request is still planned.
    _bannerRoutine = {};
}

void MAXAdProviderAdapter::ShowBannerAd(BannerPosition position, int width, int height) {
    (void)width;
    (void)height;
    if (_mediation == nullptr) {
        return;
    }
    // Any position other than TopCenter ends up at the bottom centre.
    _bannerPosition = position == BannerPosition::TopCenter ? device::AdViewPosition::TopCenter
                                                            : device::AdViewPosition::BottomCenter;
    _showBannerAfterLoad = true;
    // A banner loaded earlier appears at once and is reported visible; otherwise OnBannerLoaded
    // reports it later.
    if (_bannerLoaded) {
        _mediation->ShowBanner(bannerAdUnitId);
        _bannerVisibilityChanged.Invoke(true);
    }
    // Repeated calls do not pile up requests: a waiting routine or an unanswered request blocks a
    // new one. Once a load is answered, the next call also requests a fresh banner.
    if (!_bannerRoutine.IsValid() && !_bannerRequestPending) {
        RequestBanner(0);
    }
}

// Cancels a request that is still waiting, so a banner not yet created stays uncreated. Hidden is
// reported on every call, even when no banner was showing.
void MAXAdProviderAdapter::HideBannerAd() {
    _showBannerAfterLoad = false;
    StopBannerRoutine();
    if (_mediation != nullptr) {
        _mediation->HideBanner(bannerAdUnitId);
    }
    _bannerVisibilityChanged.Invoke(false);
}

void MAXAdProviderAdapter::OnBannerLoaded(const device::AdInfo& info) {
    LogAd("OnBannerAdLoaded", info.adUnitIdentifier, info);
    // The next failure starts again with a wait of 2 seconds.
    bannerRequestFailCount = 0;
    _bannerLoaded = true;
    _bannerRequestPending = false;
    _mediation->ShowBanner(bannerAdUnitId);
    _bannerVisibilityChanged.Invoke(_showBannerAfterLoad);
    if (_bannerRoutine.IsValid()) {
        StopBannerRoutine();
        engine::Log::Info("[Max AD PROVIDER] Banner routine stopped and null");
    }
    SetStatus(AdType::BannerAd, true);
    _hub.CallbackBannerAdLoaded(bannerAdUnitId);
}

void MAXAdProviderAdapter::OnBannerFailed(const std::string& unit, const device::AdError& error) {
    LogError("OnBannerAdFailed", unit, error);
    _bannerRequestPending = false;
    const int wait = StepFailCount(bannerRequestFailCount);
    // Stopped before RequestBanner stores a new handle; otherwise the old routine would run on
    // with nothing left to cancel it.
    StopBannerRoutine();
    _bannerVisibilityChanged.Invoke(false);
    SetStatus(AdType::BannerAd, false);
    _hub.CallbackBannerAdFailed(bannerAdUnitId, error.message);
    // The first failure waits 2 seconds, the second in a row 4, up to 32. HideBannerAd can still
    // cancel the retry during that wait.
    RequestBanner(wait);
}

void MAXAdProviderAdapter::OnBannerClicked(const device::AdInfo& info) {
    LogAd("OnBannerAdClicked", info.adUnitIdentifier, info);
    _hub.CallbackBannerAdClicked(true, bannerAdUnitId);
    // A refresh still waiting is dropped on a click; a request already sent to the SDK goes on.
    StopBannerRoutine();
}

}  // namespace norvo

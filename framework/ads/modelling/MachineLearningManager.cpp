/*
 * Keeps the level, session and ad records up to date from game and ad events, and sends the player
 * models' results back out as game events. Initialize loads the records and builds the models; the
 * module step's event then runs OnModulesLoaded, which reads the installation stamp before it
 * subscribes the handlers. The five containers share one writer, flushed on pause and quit. Each
 * Update reloads after a preferences reset, advances the online state and sends the two delayed
 * results, whose sent flags are kept in the preferences. A session start sends the ad churn
 * segments, at once with a login or after the next one.
 */
#include "framework/ads/modelling/MachineLearningManager.h"

#include <charconv>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "framework/ads/modelling/MLFeaturesMVP.h"
#include "framework/core/IAdManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/SDKInitializationStep.h"
#include "framework/platform/NorvoPlatformHost.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {
namespace {

// Accepts the text only when all of it is one number that fits T. "12" gives 12; "12a", " 12",
// "+12" and an empty text give none, and so does "3000000000" for a 32-bit T, because from_chars
// reports it as out of range.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use and still reports success, so the end
    // pointer must be compared too: "12a" parses as 12 with the end at "a".
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The payload item as a whole number; none, with one line, when it is missing or not one.
template <class T>
std::optional<T> Item(const GameEventData* data, std::size_t index, std::string_view event) {
    std::optional<T> value;
    // Null data and a payload too short for the index both count as a missing item, so handlers
    // can pass their argument on unchecked.
    if (data != nullptr && index < data->size()) {
        value = ParseWhole<T>((*data)[index]);
    }
    if (!value) {
        engine::Log::Error("[ML] " + std::string(event) + ": payload item " + std::to_string(index) +
                           " is not a whole number; the event is ignored.");
    }
    return value;
}

std::string Text(float value) {
    return NorvoExtensions::ToInvariantFixedPointString(value);
}

// True once the platform client holds a login response; a missing host or client counts as no
// login.
bool HasLogin() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    const NorvoPlatformClient* client = host != nullptr ? host->PlatformClient() : nullptr;
    return client != nullptr && client->LoginResponse() != nullptr;
}

// UTC milliseconds from the device's clock, the same unit as the stored installation stamp, so the
// two can be subtracted directly.
std::int64_t DeviceNow() {
    return engine::DeviceClock::Current().UtcNowMilliseconds().value;
}

// Without a host or an event module the event is dropped with no log line, so callers needn't
// check for either.
void Dispatch(GameEventType type, const GameEventData& data) {
    NorvoGameManager* host = NorvoGameManager::Instance();
    if (IGameEventManager* events = host != nullptr ? host->GameEventManager() : nullptr) {
        events->DispatchGameEvent(type, data);
    }
}

}  // namespace

// The levels container gets a pointer to the sessions container, and all five get one to the
// shared writer. They point at members of this object, so they hold only as long as it does.
MachineLearningManager::MachineLearningManager() {
    _levels.UseSessions(&_sessions);
    for (BaseCollectionContainer* container : std::initializer_list<BaseCollectionContainer*>{
             &_levels, &_sessions, &_rewarded, &_interstitials, &_banners}) {
        container->WriteThrough(&_writer);
    }
}

// Only the change into pause flushes; coming back has nothing to write.
void MachineLearningManager::OnApplicationPause(bool pause) {
    if (pause) {
        _writer.Flush();
    }
}

void MachineLearningManager::OnApplicationQuit() {
    _writer.Flush();
}

// Clearing the shared flag turns login work still queued on the main thread's list into a no-op,
// since that work holds its own copy of the flag. The two listeners capture this and are removed
// as well, each only if its source still exists.
MachineLearningManager::~MachineLearningManager() {
    *_alive = false;
    if (const auto step = GetInitializationStep()) {
        step->Initialized().Remove(_moduleStepListener);
    }
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (NorvoPlatformClient* client = host != nullptr ? host->PlatformClient() : nullptr) {
        client->LoginSuccessfulEvent.Remove(_loginListener);
    }
}

// Loads all five containers and returns the summed length of their text. It serves both the first
// load and the reload after a reset.
std::size_t MachineLearningManager::LoadContainers() {
    std::size_t size = _levels.Load();
    size += _sessions.Load();
    size += _rewarded.Load();
    size += _interstitials.Load();
    size += _banners.Load();
    // Remembering the reset count with the load is what stops Update from reloading again: it
    // compares this number on every call.
    _preferencesResets = engine::Preferences::Current().Resets();
    return size;
}

// The models are built before the step listener is added. The installation stamp is first read
// from that listener, and SendResults does nothing without a stamp, so it can use the model
// pointers without a null check.
void MachineLearningManager::Initialize(std::shared_ptr<IMachineLearningSettings> settings) {
    ModuleBase::Initialize(std::move(settings));
    const std::size_t size = LoadContainers();
    _hardcoreUser = std::make_unique<::norvo::HardcoreUserModel>();
    _highValueUser = std::make_unique<::norvo::HighValueUserModel>();
    _adTolerator = std::make_unique<::norvo::AdToleratorModel>();
    _serialChurner = std::make_unique<::norvo::SerialChurnerModel>();
    // Two bytes per character of the loaded text.
    engine::Log::Warning("[ML] Total Data Size: " + std::to_string(2 * size));
    if (const auto step = GetInitializationStep()) {
        _moduleStepListener = step->Initialized().Add([this] { OnModulesLoaded(); });
    }
}

// Takes the installation stamp from the preferences, or writes the device's time when the key is
// missing or its text isn't a whole number. The sent flags default to 0, so after a cleared store
// both results become due again, counted from the new stamp.
void MachineLearningManager::ReadInstallation() {
    engine::Preferences& preferences = engine::Preferences::Current();
    const std::string key(InstallationKey);
    std::optional<std::int64_t> stored;
    if (preferences.HasKey(key)) {
        stored = ParseWhole<std::int64_t>(preferences.GetString(key));
        if (!stored) {
            engine::Log::Error("[ML] The stored installation time is not a number; it is set to now.");
        }
    }
    if (!stored) {
        stored = DeviceNow();
        // Stored as text because the stamp is a 64-bit number; ParseWhole reads it back.
        preferences.SetString(key, std::to_string(*stored));
    }
    _installationTS = stored;
    _hardcoreUserSent = preferences.GetInt(HardcoreSentKey, 0);
    _highValueUserSent = preferences.GetInt(HighValueSentKey, 0);
}

// Removes its own listener first, so a repeated step event can't subscribe the handlers twice,
// which would record each event twice.
void MachineLearningManager::OnModulesLoaded() {
    if (const auto step = GetInitializationStep()) {
        step->Initialized().Remove(_moduleStepListener);
    }
    ReadInstallation();
    Subscribe();
    CompleteInitialization();
}

// Without an event module it returns before SubscribeAdEvents, so no ads are recorded either.
void MachineLearningManager::Subscribe() {
    NorvoGameManager* host = NorvoGameManager::Instance();
    IGameEventManager* events = host != nullptr ? host->GameEventManager() : nullptr;
    if (events == nullptr) {
        engine::Log::Error("[ML] There is no game-event module; the records stay as they are.");
        return;
    }
    // For the three level events the level number is payload item 0. A payload without a whole
    // number there is logged by Item and changes no record.
    events->SubscribeGameEvent(GameEventType::OnLevelStarted, [this](const GameEventData* data) {
        if (const auto level = Item<std::int32_t>(data, 0, "OnLevelStarted")) {
            _levels.StartLevel(*level);
        }
    });
    events->SubscribeGameEvent(GameEventType::OnLevelPassed, [this](const GameEventData* data) {
        if (const auto level = Item<std::int32_t>(data, 0, "OnLevelPassed")) {
            _levels.FinishLevel(*level, true);
        }
    });
    events->SubscribeGameEvent(GameEventType::OnLevelFailed, [this](const GameEventData* data) {
        if (const auto level = Item<std::int32_t>(data, 0, "OnLevelFailed")) {
            _levels.FinishLevel(*level, false);
        }
    });
    events->SubscribeGameEvent(GameEventType::OnSkipLevelRewardApplied,
                               [this](const GameEventData*) { _levels.SkippedLevel(); });
    // Counts as a retry only when payload item 2 is exactly "RewardedVideo"; other resumes are
    // ignored without a log line.
    events->SubscribeGameEvent(GameEventType::OnLevelResumed, [this](const GameEventData* data) {
        if (data != nullptr && data->size() > 2 && (*data)[2] == "RewardedVideo") {
            _levels.RetryAtLevel();
        }
    });
    events->SubscribeGameEvent(GameEventType::OnSessionStart,
                               [this](const GameEventData* data) { CallbackSessionStart(data); });
    events->SubscribeGameEvent(GameEventType::OnSessionEnd, [this](const GameEventData* data) {
        const auto id = Item<std::int64_t>(data, 1, "OnSessionEnd");
        // The session events carry the id in item 1 and the time in item 2. The time is read only
        // after a valid id, so a bad payload logs one line, and a time that is set proves that the
        // id is set too.
        const auto time = id ? Item<std::int64_t>(data, 2, "OnSessionEnd") : std::nullopt;
        if (time) {
            _sessions.EndSession(*id, *time);
            _levels.PauseLevel(*time);
        }
    });
    events->SubscribeGameEvent(GameEventType::OnSessionPause, [this](const GameEventData* data) {
        const auto id = Item<std::int64_t>(data, 1, "OnSessionPause");
        const auto time = id ? Item<std::int64_t>(data, 2, "OnSessionPause") : std::nullopt;
        if (time) {
            _sessions.PauseSession(*id, *time);
            _levels.PauseLevel(*time);
        }
    });
    events->SubscribeGameEvent(GameEventType::OnSessionContinue, [this](const GameEventData* data) {
        const auto id = Item<std::int64_t>(data, 1, "OnSessionContinue");
        const auto time = id ? Item<std::int64_t>(data, 2, "OnSessionContinue") : std::nullopt;
        if (time) {
            _sessions.ContinueSession(*id, *time);
            _levels.ContinueLevel(*time);
        }
    });
    SubscribeAdEvents();
}

// The callbacks' parameter order differs by ad kind: the unit comes first for rewarded and banner
// requests but second for interstitial ones, and the banner impression starts with the network
// where the others have one more parameter before it. Check the position of each unnamed parameter
// before changing a lambda.
void MachineLearningManager::SubscribeAdEvents() {
    NorvoGameManager* host = NorvoGameManager::Instance();
    IAdManager* ads = host != nullptr ? host->AdManager() : nullptr;
    if (ads == nullptr) {
        engine::Log::Error("[ML] There is no ad module; no ad is recorded.");
        return;
    }
    using S = const std::string&;
    ads->SubscribeRewardedAdRequested([this](S unit, S) { _rewarded.AdRequested(unit); });
    ads->SubscribeRewardedAdLoaded([this](S) { _rewarded.AdLoaded(); });
    ads->SubscribeRewardedAdFailed([this](S, S) { _rewarded.AdFailed(); });
    ads->SubscribeRewardedAdTriggered([this](S context, S) { _rewarded.AdTriggered(context); });
    ads->SubscribeRewardedAdImpression([this](S, S network, S placement, double revenue, S, int priority) {
        _rewarded.AdImpression(network, placement, revenue, priority);
    });
    ads->SubscribeRewardedAdClicked([this](S, S) { _rewarded.AdClicked(); });
    ads->SubscribeRewardedAdDismissed([this](S, S) { _rewarded.AdDismissed(); });
    ads->SubscribeRewardedAdRewarded([this](S, S) { _rewarded.AdRewarded(); });
    ads->SubscribeRewardedAdExpired([this](S) { _rewarded.AdExpired(); });

    ads->SubscribeInterstitialAdRequested([this](S, S unit, S) { _interstitials.AdRequested(unit); });
    ads->SubscribeInterstitialAdLoaded([this](S, S) { _interstitials.AdLoaded(); });
    ads->SubscribeInterstitialAdFailed([this](S, S, S) { _interstitials.AdFailed(); });
    ads->SubscribeInterstitialAdTriggered([this](S context, S) { _interstitials.AdTriggered(context); });
    ads->SubscribeInterstitialAdImpression(
        [this](S, S network, S placement, double revenue, S, int priority) {
            _interstitials.AdImpression(network, placement, revenue, priority);
        });
    ads->SubscribeInterstitialAdClicked([this](S, S) { _interstitials.AdClicked(); });
    ads->SubscribeInterstitialAdDismissed([this](S, S) { _interstitials.AdDismissed(); });
    ads->SubscribeInterstitialAdExpired([this](S, S) { _interstitials.AdExpired(); });

    ads->SubscribeBannerAdRequested([this](S unit, S) { _banners.AdRequested(unit); });
    ads->SubscribeBannerAdLoaded([this](S) { _banners.AdLoaded(); });
    ads->SubscribeBannerAdFailed([this](S, S) { _banners.AdFailed(); });
    ads->SubscribeBannerImpression([this](S network, S placement, double revenue, S, int priority) {
        _banners.AdImpression(network, placement, revenue, priority);
    });
    ads->SubscribeBannerAdClicked([this](bool, S) { _banners.AdClicked(); });
}

// With a login, the churn results go out before StartSession, so they are worked out on the
// records without the new session. Without one, they wait for the login and are worked out later
// on the main thread, when this session has been added.
void MachineLearningManager::CallbackSessionStart(const GameEventData* data) {
    const auto id = Item<std::int64_t>(data, 1, "OnSessionStart");
    const auto time = id ? Item<std::int64_t>(data, 2, "OnSessionStart") : std::nullopt;
    if (!time) {
        return;
    }
    if (HasLogin()) {
        DispatchChurnModels();
    } else if (!_loginListener.IsValid()) {
        // One listener for every session started before a login: each login dispatches once.
        const NorvoGameManager* host = NorvoGameManager::Instance();
        NorvoPlatformClient* client = host != nullptr ? host->PlatformClient() : nullptr;
        const NorvoPlatformHost* platformHost = NorvoPlatformHost::Instance();
        // If the client or the platform host is missing, no listener is kept and the next session
        // start tries again.
        if (client != nullptr && platformHost != nullptr) {
            // The login is raised on the client's worker thread: it only hands the work to the
            // main thread's list, taken here, and the module is looked at there.
            std::weak_ptr<MainThreadCallbackList> mainThread = platformHost->CallbackList();
            _loginListener = client->LoginSuccessfulEvent.Add([this, mainThread, alive = _alive] {
                if (const auto list = mainThread.lock()) {
                    list->Add(
                        [this, alive] {
                            // The flag is tested when the queued work runs, not when it is queued,
                            // because the module may be destroyed in between.
                            if (*alive) {
                                DispatchChurnModels();
                            }
                        },
                        0.0f, false);
                }
            });
        }
    }
    _sessions.StartSession(*id, *time);
    _levels.ContinueLevel(*time);
}

// A model that hasn't been built counts as "False". The payload order is serial churner, ad
// tolerator, interstitial churn probability, then the probability of not coming back after it.
void MachineLearningManager::DispatchChurnModels() const {
    const bool serialChurner = _serialChurner != nullptr && _serialChurner->IsSerialChurner();
    const bool adTolerator = _adTolerator != nullptr && _adTolerator->IsAdTolerator();
    const float churn = MLFeaturesMVP::ProbabilityOfInterstitialAdChurn();
    const float noReturn = MLFeaturesMVP::ProbabilityOfNotComingBackAfterInterstitialAdChurn();
    Dispatch(GameEventType::OnAdChurnerSegmentAssignmentReady,
             {serialChurner ? "True" : "False", adTolerator ? "True" : "False", Text(churn), Text(noReturn)});
}

// The order is the event's payload order: churn for all ads, interstitial and rewarded, then not
// coming back in the same three steps.
std::vector<std::string> MachineLearningManager::AdChurnParameters() const {
    return {Text(MLFeaturesMVP::ProbabilityOfAdChurn()),
            Text(MLFeaturesMVP::ProbabilityOfInterstitialAdChurn()),
            Text(MLFeaturesMVP::ProbabilityOfRewardedAdChurn()),
            Text(MLFeaturesMVP::ProbabilityOfNotComingBackAfterAdChurn()),
            Text(MLFeaturesMVP::ProbabilityOfNotComingBackAfterInterstitialAdChurn()),
            Text(MLFeaturesMVP::ProbabilityOfNotComingBackAfterRewardedAdChurn())};
}

float MachineLearningManager::GetCoef(const HadrelClient::ModelConfig& config,
                                      HardcodedFeatureKeys key) const {
    return ModelCoefficient(config, key);
}

// Not a plain getter: each call also sends the revenue event, so don't call it just to look at the
// value.
float MachineLearningManager::TotalRevenueUpto() {
    return MLFeaturesMVP::TotalRevenueUpto();
}

// The reset check comes first, so that the online time of this call goes to the freshly loaded
// records and SendResults sees the new stamp and flags.
void MachineLearningManager::Update(float deltaTime) {
    engine::Preferences& preferences = engine::Preferences::Current();
    if (preferences.Resets() != _preferencesResets) {
        // The store was cleared: records held in memory would have lost their details.
        engine::Log::Warning("[ML] The preferences were reset; the records start again.");
        LoadContainers();
        // Before the module step has finished there is no stamp to renew; OnModulesLoaded will
        // read it from the cleared store itself.
        if (_installationTS) {
            ReadInstallation();
        }
    }
    _sessions.UpdateOnlineStatus(deltaTime);
    _levels.UpdateOnlineStatus(deltaTime);
    SendResults();
}

// Sends each of the two results once per stored flag. The flags are separate, so one result can
// still go out when the other is already marked as sent.
void MachineLearningManager::SendResults() {
    // Until the module step has read or written the installation stamp there is no 48 hours to
    // count from.
    if (!_installationTS) {
        return;
    }
    // The difference must exceed the delay, not just reach it. A stamp written just now gives
    // about 0, and a device clock set back behind the stamp gives a negative number; neither is
    // due.
    const bool due = DeviceNow() - *_installationTS > ResultDelayMilliseconds;
    engine::Preferences& preferences = engine::Preferences::Current();
    if (_hardcoreUserSent <= 0 && HasLogin() && due) {
        // The flag is set in memory and in the preferences before the dispatch, so a handler that
        // leads back here, or a later start, finds the result already marked as sent.
        _hardcoreUserSent = 1;
        preferences.SetInt(HardcoreSentKey, 1);
        Dispatch(GameEventType::OnHardcoreUserModelRan, _hardcoreUser->EventParameters());
        Dispatch(GameEventType::OnAdChurnFeaturesReadyToSend, AdChurnParameters());
    }
    if (_highValueUserSent <= 0 && HasLogin() && due) {
        _highValueUserSent = 1;
        preferences.SetInt(HighValueSentKey, 1);
        Dispatch(GameEventType::OnHighValueUserModelRan, _highValueUser->EventParameters());
    }
}

}  // namespace norvo

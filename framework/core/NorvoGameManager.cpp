/*
 * Runs the framework's life cycle on one persistent object. Awake keeps the first host and builds
 * its platform client, InjectFrom collects the modules and their settings from the container, and
 * Start initialises them in a fixed order and runs the start-up graph. When the graph's root step
 * reports that it is initialised, the started event goes out and Update begins to reach the
 * modules. Any reason not to start is held in _refusal, where the first one found wins, and Start
 * then leaves the module list empty.
 */
#include "framework/core/NorvoGameManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "framework/core/AutoQualityInitializer.h"
#include "framework/core/GameEconomicsInitializer.h"
#include "framework/core/InitializationStepGraph.h"
#include "framework/core/NotificationInitializer.h"
#include "framework/core/StepServices.h"
#include "framework/platform/NorvoPlatform.h"
#include "platform_clients/core/PlatformConsole.h"
#include "platform_clients/core/Waits.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {
namespace {

// Shared by the whole process, not by one host. It has no value until the first Update, and Awake
// of a new host clears it again.
std::optional<engine::NetworkReachability>& LastReachability() {
    static std::optional<engine::NetworkReachability> state;
    return state;
}

NorvoGameManager::Reporter& ReachabilityReporter() {
    static NorvoGameManager::Reporter reporter;
    return reporter;
}

// A reporter that has been set takes precedence over the device; an empty one brings the device's
// own reading back.
engine::NetworkReachability ReportedReachability() {
    if (ReachabilityReporter()) {
        return ReachabilityReporter()();
    }
    static const engine::Reachability device;
    return device.Current();
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The wait of DoAfter: its parameters live in the routine's frame.
engine::Routine DoAfterRoutine(std::function<bool()> condition, std::function<void()> callback) {
    // At least one frame passes even if the condition already holds, so the callback does not run
    // inside the call to DoAfter.
    co_await engine::NextFrame();
    co_await engine::WaitUntil(condition);
    callback();
}

}  // namespace

NorvoGameManager::NorvoGameManager() = default;

// Both listeners capture this, and the events they hang on can outlive the host: one is reached
// through a static function, the other belongs to a step of the shared graph. Left in place, they
// would call into a destroyed object.
NorvoGameManager::~NorvoGameManager() {
    NorvoPlatform::IDFAResponseReceived().Remove(_idfaListener);
    if (_rootInitStep) {
        _rootInitStep->Initialized().Remove(_rootListener);
    }
}

engine::NetworkReachability NorvoGameManager::CurrentReachability() {
    return ReportedReachability();
}

bool NorvoGameManager::InternetReachable() {
    // Before the first Update nothing is known, and that counts as not reachable.
    return LastReachability().has_value() && *LastReachability() != engine::NetworkReachability::NotReachable;
}

void NorvoGameManager::SetReachabilityReporter(Reporter reporter) {
    ReachabilityReporter() = std::move(reporter);
}

void NorvoGameManager::SetInitializationGraph(std::shared_ptr<InitializationStepGraph> graph,
                                              std::shared_ptr<StepServices> services) {
    _graph = std::move(graph);
    _stepServices = std::move(services);
    // A null graph gives a null root, which Start turns into a refusal.
    _rootInitStep = _graph ? _graph->Root() : nullptr;
}

void NorvoGameManager::Awake() {
    // Asked before _instance is set, because afterwards the answer would be false for the first
    // host too.
    const bool kept = Instance() == nullptr;
    if (kept) {
        _started = false;
        _instance.Set(this);
        GetWorld().DontDestroyOnLoad(GetGameObject());
        LastReachability().reset();
        _platformConsole = std::make_unique<platform_clients::PlatformConsole>();
        _platformWaits = std::make_unique<platform_clients::RealWaits>();
        // The client is built from references to the console and the waits, so those two must
        // exist first; the platform in turn needs the client.
        _platformClient = std::make_unique<norvo::NorvoPlatformClient>(_platformClientSettings,
                                                                       *_platformConsole, *_platformWaits);
        _platform = std::make_shared<norvo::NorvoPlatform>(*_platformClient, *_platformConsole);
    } else {
        // The extra host goes, but this function runs on: the notification and economics
        // initialisers below are called for it as well, and only the quality initialiser is
        // limited to the kept host.
        GetWorld().Destroy(GetGameObject());
    }
    NotificationInitializer::Init();
    GameEconomicsInitializer::Init(_gameEconomicsStart.get(), GetWorld());
    if (kept) {
        AutoQualityInitializer::Init();
    }
}

void NorvoGameManager::InjectFrom(const engine::DiContainer& container) {
    bool complete = true;
    // Inject stands on the left of && so that it is still called after an earlier failure. The
    // other way round, the first missing binding would hide the rest.
    auto inject = [&](auto& field) { complete = container.Inject(field) && complete; };
    inject(_mlSettings);
    inject(_mlManager);
    inject(_gameEventSettings);
    inject(_gameEventManager);
    inject(_dataSettings);
    inject(_dataManager);
    inject(_gameModSettings);
    inject(_gameModManager);
    inject(_abTestingSettings);
    inject(_abTestingManager);
    inject(_gameStateSettings);
    inject(_gameStateManager);
    inject(_adSettings);
    inject(_adManager);
    inject(_analyticsSettings);
    inject(_analyticsManager);
    // Settings that could not be read stop the attribution module alone (logged when read).
    _attributionSettings = container.TryResolve<IAttributionSettings>();
    inject(_attributionManager);
    inject(_uiSettings);
    inject(_uiManager);
    inject(_gameEconomicsSettings);
    inject(_gameEconomicsManager);
    inject(_consentSettings);
    inject(_consentManager);
    _injected = complete;
    // A refusal set earlier, such as unreadable assets, is kept, as it lies nearer to the cause
    // than the bindings that are missing because of it.
    if (!complete && _refusal.empty()) {
        _refusal =
            "a module or its settings asset is not bound for this device's contexts (see the [DI] errors)";
    }
}

// Starts the framework or logs one reason why not. The checks run before any module is touched, so
// a refused host has no half-initialised modules.
void NorvoGameManager::Start() {
    if (_refusal.empty() && !_injected) {
        _refusal = "its modules were never bound";
    }
    if (_refusal.empty() && !_rootInitStep) {
        _refusal = "it has no start-up graph";
    }
    if (!_refusal.empty()) {
        engine::Log::Error("[NORVO] The framework does not start: " + _refusal);
        return;
    }
    // Registered before the modules are initialised, so that a response raised during their
    // initialisation is not missed.
    _idfaListener = NorvoPlatform::IDFAResponseReceived().Add([this](const std::optional<std::string>& idfa,
                                                                     bool trackingEnabled,
                                                                     const std::string& errorMessage) {
        OnIDFAResponseReceived(idfa, trackingEnabled, errorMessage);
    });

    // The order of these calls is also the order in which the modules later receive Update, pause
    // and quit, because each call appends to appModules.
    InitializeModule(_mlManager, _mlSettings);
    InitializeModule(_gameEventManager, _gameEventSettings);
    InitializeModule(_dataManager, _dataSettings);
    InitializeModule(_gameModManager, _gameModSettings);
    InitializeModule(_abTestingManager, _abTestingSettings);
    InitializeModule(_gameStateManager, _gameStateSettings);
    InitializeModule(_adManager, _adSettings);
    InitializeModule(_analyticsManager, _analyticsSettings);
    InitializeModule(_attributionManager, _attributionSettings);
    InitializeModule(_uiManager, _uiSettings);
    InitializeModule(_gameEconomicsManager, _gameEconomicsSettings);
    InitializeModule(_consentManager, _consentSettings);

    // Subscribed before Run, since a root that finishes within Run would otherwise report to no
    // one.
    _rootListener = _rootInitStep->Initialized().Add([this] { OnRootInitialized(); });
    _rootInitStep->Run();
}

template <class TManager, class TSettings>
void NorvoGameManager::InitializeModule(const std::shared_ptr<TManager>& manager,
                                        const std::shared_ptr<TSettings>& settings) {
    // Listed before the check below, so a module that cannot be configured still takes part in the
    // loops over appModules. For attribution the settings may be null.
    appModules.push_back({manager, settings});
    // The cast finds the right Initialize at run time: the manager's class must implement
    // IConfigurable for exactly this settings type.
    if (auto* configurable = dynamic_cast<IConfigurable<TSettings>*>(manager.get())) {
        configurable->Initialize(settings);
    } else {
        engine::Log::Error("[NORVO] A module cannot be configured with its settings; it is not initialised");
    }
}

void NorvoGameManager::OnRootInitialized() {
    // Further reports from the root are ignored, so the event is sent for the first one only.
    if (_started) {
        return;
    }
    _onNorvoSDKStartedEvent.Invoke();
    _started = true;
    engine::Log::Info("[NORVO] Norvo SDK started");
}

// A caller need not know whether the start has happened. After it, the callback runs at once
// inside this call and the returned token is empty, as there is nothing to remove; before it, the
// token belongs to the event.
engine::EventToken NorvoGameManager::SubscribeToNorvoSDKStartedEvent(std::function<void()> callback) {
    if (_started) {
        if (callback) {
            callback();
        }
        return {};
    }
    return _onNorvoSDKStartedEvent.Add(std::move(callback));
}

void NorvoGameManager::NorvoATTCallback(const std::string& status) {
    _attCallbackReceived.Invoke(status);
}

engine::RoutineHandle NorvoGameManager::DoAfter(std::function<bool()> condition,
                                                std::function<void()> callback) {
    return StartRoutine(DoAfterRoutine(std::move(condition), std::move(callback)), "DoAfter");
}

void NorvoGameManager::RunFromMainThread(std::function<void()> action) {
    // The action is queued with no delay. A false result means that no platform host is there to
    // take it.
    if (!_norvoMono.Add(std::move(action), 0.0f, false)) {
        engine::Log::Error("[NORVO] RunFromMainThread: there is no platform host; the action is dropped");
    }
}

void NorvoGameManager::RequestData(const std::string& email, const std::string& phoneNumber,
                                   const std::string& identifier) {
    (void)identifier;
    // The client is created in Awake, and only for the kept host; without it the request is
    // dropped silently.
    if (_platformClient) {
        _platformClient->RequestDataDownload(email, phoneNumber);
    }
}

void NorvoGameManager::DeleteData(const std::string& email, const std::string& identifier) {
    (void)identifier;
    if (_platformClient) {
        _platformClient->RequestDataRemoval(email, "");
    }
}

void NorvoGameManager::OnIDFAResponseReceived(const std::optional<std::string>& idfa, bool trackingEnabled,
                                              const std::string& errorMessage) {
    const bool isNull = !idfa.has_value();
    const bool isEmpty = !isNull && idfa->empty();
    const bool hasCharacter = !isNull && std::any_of(idfa->begin(), idfa->end(), [](char c) {
        // The digit 0 is left out, so an id of zeros and hyphens, which iOS gives when tracking is
        // not allowed, does not count as received: "0000-0000" has no matching character, while
        // "00A0" matches at the A.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '1' && c <= '9');
    });
    _idfaReceived = !isNull && !isEmpty && hasCharacter;
    engine::Log::Info(std::string("[IDFA] null:") + TrueFalse(isNull) + ":empty_string:" +
                      TrueFalse(isEmpty) + ":character_condition:" + TrueFalse(hasCharacter));
    engine::Log::Info(std::string("[IDFA] idfa received:") + TrueFalse(_idfaReceived));

    // A payload item cannot be null: an absent id is sent as "".
    GameEventData payload{idfa.value_or(""), TrueFalse(trackingEnabled), errorMessage};
    // The event waits until analytics can track it, which may take many frames, or for good if
    // analytics never becomes ready. The payload is therefore captured by value; the arguments of
    // this function are gone by then.
    DoAfter(
        [this] {
            const IAnalyticsManager* analytics = AnalyticsManager();
            return analytics != nullptr && analytics->IsReadyToTrack();
        },
        [this, payload = std::move(payload)] {
            engine::Log::Info("[IDFA] Dispatching IDFA response event:");
            GameEventManager()->DispatchGameEvent(GameEventType::IDFAResponse, payload);
        });
}

void NorvoGameManager::Update() {
    // Refreshed before the check on _started, so InternetReachable also answers while the start-up
    // steps are still running.
    LastReachability() = CurrentReachability();
    if (!_started) {
        return;
    }
    const auto deltaTime = static_cast<float>(engine::Time::DeltaTime());
    // Modules get no Update before the start, even if their own initialisation is complete; pause
    // and quit are treated differently.
    for (const AppModule& entry : appModules) {
        entry.module->Update(deltaTime);
    }
}

// Before the start a module that has completed its own initialisation still hears pause and quit:
// the analytics module has opened the session by then, and a run that never starts (consent not
// answered) must close it as well.
bool NorvoGameManager::HearsPauseAndQuit(const IModule& module) const {
    return _started || module.IsInitCompleted();
}

void NorvoGameManager::OnApplicationPause(bool paused) {
    for (const AppModule& entry : appModules) {
        // Asked for each module separately, so before the start some modules may hear the pause
        // and others not.
        if (HearsPauseAndQuit(*entry.module)) {
            entry.module->OnApplicationPause(paused);
        }
    }
}

void NorvoGameManager::OnApplicationQuit() {
    for (const AppModule& entry : appModules) {
        if (HearsPauseAndQuit(*entry.module)) {
            entry.module->OnApplicationQuit();
        }
    }
    // After the modules: the events their quit tracks are stored before the client closes.
    if (_platform) {
        _platform->Quit();
    }
}

}  // namespace norvo

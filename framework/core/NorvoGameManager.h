#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ambient/Ambient.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/net/Reachability.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/core/GameEconomicsInitializer.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/IAdManager.h"
#include "framework/core/IAnalyticsManager.h"
#include "framework/core/IAttributionManager.h"
#include "framework/core/IConsentManager.h"
#include "framework/core/IDataManager.h"
#include "framework/core/IGameEconomicsManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/IGameModManager.h"
#include "framework/core/IGameStateManager.h"
#include "framework/core/IMachineLearningManager.h"
#include "framework/core/IUIManager.h"
#include "framework/core/NorvoGlobalConfig.h"
#include "framework/core/SDKInitializationStep.h"
#include "framework/platform/HeldCallbackList.h"
#include "framework/platform/NorvoPlatformHost.h"
#include "platform_clients/core/PlatformClientSettings.h"

namespace engine {
class DiContainer;
}

namespace platform_clients {
class PlatformConsole;
class RealWaits;
}  // namespace platform_clients

namespace norvo {

class InitializationStepGraph;
class NorvoPlatform;
class NorvoPlatformClient;
struct StepServices;

// The framework's host: one persistent component beside the game's controllers. It owns the
// twelve modules, initialises them in a fixed order when it starts, runs the root of the start-up
// graph and raises its started event once that root has finished; from then on it forwards the
// frame time, pause and quit to every module (pause and quit reach a module that has completed its
// initialisation also before the start). It is the locator through which game code, modules
// and add-ons reach each other, and it owns the run's publisher-platform client.
//
// The first host to wake is kept; a later one destroys its own object, initialises nothing and
// gets no Start. Both run the two add-on start hooks.
class NorvoGameManager final : public engine::Component {
public:
    struct AppModule {
        std::shared_ptr<IModule> module;
        std::shared_ptr<void> settings;
    };
    using Reporter = std::function<engine::NetworkReachability()>;

    NorvoGameManager();
    ~NorvoGameManager() override;

    static NorvoGameManager* Instance() { return _instance.Get().Get(); }

    IABTestingManager* ABTestingManager() const { return _abTestingManager.get(); }
    IGameStateManager* GameStateManager() const { return _gameStateManager.get(); }
    IDataManager* DataManager() const { return _dataManager.get(); }
    IAdManager* AdManager() const { return _adManager.get(); }
    IAnalyticsManager* AnalyticsManager() const { return _analyticsManager.get(); }
    IAttributionManager* AttributionManager() const { return _attributionManager.get(); }
    IUIManager* UIManager() const { return _uiManager.get(); }
    IGameEventManager* GameEventManager() const { return _gameEventManager.get(); }
    IGameModManager* GameModManager() const { return _gameModManager.get(); }
    IGameEconomicsManager* GameEconomicsManager() const { return _gameEconomicsManager.get(); }
    IMachineLearningManager* MLManager() const { return _mlManager.get(); }
    IConsentManager* ConsentManager() const { return _consentManager.get(); }
    IAdSettings* AdSettings() const { return _adSettings.get(); }
    IABTestingSettings* ABTestingSettings() const { return _abTestingSettings.get(); }

    const ::norvo::NorvoGlobalConfig& NorvoGlobalConfig() const { return _norvoGlobalConfig; }
    void SetNorvoGlobalConfig(::norvo::NorvoGlobalConfig config) { _norvoGlobalConfig = std::move(config); }
    bool Started() const { return _started; }
    bool IdfaReceived() const { return _idfaReceived; }
    // False until a host's first frame has read the reachability, then whether the device had a
    // network in the last frame.
    static bool InternetReachable();
    // The reachability now: the reporter's answer, else the device's probe.
    static engine::NetworkReachability CurrentReachability();
    // Where the host reads the reachability each frame; empty goes back to the device's probe.
    static void SetReachabilityReporter(Reporter reporter);

    // After the start the callback runs at once and is not kept (the token is then empty);
    // before it, it is added to the started event, raised once.
    engine::EventToken SubscribeToNorvoSDKStartedEvent(std::function<void()> callback);
    bool UnSubscribeToNorvoSDKStartedEvent(engine::EventToken callback) {
        return _onNorvoSDKStartedEvent.Remove(callback);
    }

    // The tracking-permission answer of the other platform; nothing calls it in this build.
    engine::Event<const std::string&>& ATTCallbackReceived() { return _attCallbackReceived; }
    void NorvoATTCallback(const std::string& status);

    // Tests the condition once per frame, the first time in the frame after the call, and runs
    // the callback once the first time it holds; the wait lives as long as the host.
    engine::RoutineHandle DoAfter(std::function<bool()> condition, std::function<void()> callback);
    // Any thread: the action runs on the main thread through the platform host's list.
    void RunFromMainThread(std::function<void()> action);

    // Asks the publisher backend for a download (or the removal) of the player's data; the
    // identifier is not used, and a removal never sends a phone number.
    void RequestData(const std::string& email, const std::string& phoneNumber, const std::string& identifier);
    void DeleteData(const std::string& email, const std::string& identifier);
    // The run's publisher client; null on a host that was not kept.
    norvo::NorvoPlatformClient* PlatformClient() const { return _platformClient.get(); }
    // The run's publisher-platform layer on that client; null on a host that was not kept.
    norvo::NorvoPlatform* Platform() const { return _platform.get(); }

    // Scene data, set by the framework's scene builder before the host wakes. The host's list is
    // held itself: workers hand actions in while the main thread sets or destroys the host.
    void SetPlatformHost(NorvoPlatformHost& host) { _norvoMono.Hold(host.CallbackList()); }
    void SetInitializationGraph(std::shared_ptr<InitializationStepGraph> graph,
                                std::shared_ptr<StepServices> services);
    void SetPlatformClientSettings(platform_clients::PlatformClientSettings settings) {
        _platformClientSettings = std::move(settings);
    }
    // The older economics add-on's start, when the scene's installers bring one.
    void SetGameEconomicsStart(std::shared_ptr<GameEconomicsStart> start) {
        _gameEconomicsStart = std::move(start);
    }
    // Keeps the framework from starting: its settings assets could not be read.
    void RefuseStart(std::string reason) { _refusal = std::move(reason); }
    // Fills the 24 module and settings fields from the container; missing ones keep the
    // framework from starting.
    void InjectFrom(const engine::DiContainer& container);

    // What the start-up steps drive (the device services among it); null before the graph is set.
    const StepServices* Services() const { return _stepServices.get(); }
    const std::vector<AppModule>& AppModules() const { return appModules; }
    const std::shared_ptr<SDKInitializationStep>& RootInitStep() const { return _rootInitStep; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    template <class TManager, class TSettings>
    void InitializeModule(const std::shared_ptr<TManager>& manager,
                          const std::shared_ptr<TSettings>& settings);
    void OnRootInitialized();
    bool HearsPauseAndQuit(const IModule& module) const;
    void OnIDFAResponseReceived(const std::optional<std::string>& idfa, bool trackingEnabled,
                                const std::string& errorMessage);

    static inline engine::Ambient<engine::ObjectRef<NorvoGameManager>> _instance;

    ::norvo::NorvoGlobalConfig _norvoGlobalConfig;
    HeldCallbackList _norvoMono;
    std::shared_ptr<StepServices> _stepServices;
    std::shared_ptr<InitializationStepGraph> _graph;
    std::shared_ptr<SDKInitializationStep> _rootInitStep;
    std::vector<AppModule> appModules;
    bool _idfaReceived = false;
    bool _started = false;
    std::string _refusal;
    engine::Event<> _onNorvoSDKStartedEvent;
    engine::Event<const std::string&> _attCallbackReceived;
    engine::EventToken _rootListener;
    engine::EventToken _idfaListener;

    platform_clients::PlatformClientSettings _platformClientSettings;
    std::unique_ptr<platform_clients::PlatformConsole> _platformConsole;
    std::unique_ptr<platform_clients::RealWaits> _platformWaits;
    // Before the client: the client's workers are joined before the layer they call goes.
    std::shared_ptr<norvo::NorvoPlatform> _platform;
    std::unique_ptr<norvo::NorvoPlatformClient> _platformClient;

    std::shared_ptr<IMachineLearningSettings> _mlSettings;
    std::shared_ptr<IMachineLearningManager> _mlManager;
    std::shared_ptr<IGameEventSettings> _gameEventSettings;
    std::shared_ptr<IGameEventManager> _gameEventManager;
    std::shared_ptr<IDataSettings> _dataSettings;
    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IGameModSettings> _gameModSettings;
    std::shared_ptr<IGameModManager> _gameModManager;
    std::shared_ptr<IABTestingSettings> _abTestingSettings;
    std::shared_ptr<IABTestingManager> _abTestingManager;
    std::shared_ptr<IGameStateSettings> _gameStateSettings;
    std::shared_ptr<IGameStateManager> _gameStateManager;
    std::shared_ptr<IAdSettings> _adSettings;
    std::shared_ptr<IAdManager> _adManager;
    std::shared_ptr<IAnalyticsSettings> _analyticsSettings;
    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::shared_ptr<IAttributionSettings> _attributionSettings;
    std::shared_ptr<IAttributionManager> _attributionManager;
    std::shared_ptr<IUISettings> _uiSettings;
    std::shared_ptr<IUIManager> _uiManager;
    std::shared_ptr<IGameEconomicsSettings> _gameEconomicsSettings;
    std::shared_ptr<IGameEconomicsManager> _gameEconomicsManager;
    std::shared_ptr<IConsentSettings> _consentSettings;
    std::shared_ptr<IConsentManager> _consentManager;
    bool _injected = false;
    std::shared_ptr<GameEconomicsStart> _gameEconomicsStart;
};

}  // namespace norvo

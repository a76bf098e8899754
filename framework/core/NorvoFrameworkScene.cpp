/*
 * Assembles the framework's objects in a world from its settings assets. Build first makes the
 * platform host and the device services, then reads the assets through one Reader, loads the
 * start-up graph and turns each module's settings into an installer. The host and its scene
 * context receive all of this before they wake. Errors are gathered along the way and end in one
 * refusal to start, so a single run reports as many problems as it can; the attribution module's
 * errors and the device services' errors are kept out of that count.
 */
#include "framework/core/NorvoFrameworkScene.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "device/ad_mediation/LocalAdMediation.h"
#include "device/app_analytics/LocalAppAnalytics.h"
#include "device/attribution/LocalAttributionService.h"
#include "device/game_analytics/LocalGameAnalytics.h"
#include "device/platform_info/AppFacts.h"
#include "device/platform_info/DevicePlatform.h"
#include "device/remote_config/LocalRemoteConfig.h"
#include "device/social/LocalSocialSdk.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/core/ABTestingSettings.h"
#include "framework/core/AdSettings.h"
#include "framework/core/AnalyticsSettings.h"
#include "framework/core/AttributionSettings.h"
#include "framework/core/ConsentSettings.h"
#include "framework/core/ContextSelector.h"
#include "framework/core/DataSettings.h"
#include "framework/core/FrameworkSessionProperties.h"
#include "framework/core/GameEconomicsSettings.h"
#include "framework/core/GameEventSettings.h"
#include "framework/core/GameModSettings.h"
#include "framework/core/GameStateSettings.h"
#include "framework/core/InitializationStepGraph.h"
#include "framework/core/MachineLearningSettings.h"
#include "framework/core/ModuleTemplates.h"
#include "framework/core/NorvoGameInstaller.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/NorvoSceneContext.h"
#include "framework/core/StepServices.h"
#include "framework/core/UISettings.h"
#include "framework/platform/NorvoPlatform.h"
#include "framework/platform/NorvoPlatformHost.h"
#include "framework/platform/NorvoSettings.h"
#include "platform_clients/core/PlatformClientsSettings.h"

namespace norvo {
namespace {

// Reads settings assets and remembers what went wrong and where each asset came from. One Reader
// serves a whole Build, so its error list decides at the end whether the host may start.
class Reader final {
public:
    // A framework asset: its errors keep the framework from starting.
    template <class T>
    T Framework() {
        auto read = ReadNorvoSettings<T>();
        _errors.insert(_errors.end(), read.errors.begin(), read.errors.end());
        _sources[std::string(T::SettingsName)] = read.source;
        // The record is returned even when the read had errors, so callers can go on and find
        // further problems.
        return std::move(read.record);
    }
    // A device service's settings: its errors are logged and its defaults used.
    template <class T>
    static T Device() {
        // Static, because device errors are logged on the spot and must not enter the list that
        // refuses the start.
        auto read = ReadNorvoSettings<T>();
        for (const std::string& error : read.errors) {
            engine::Log::Error("[DEVICE] " + error);
        }
        return std::move(read.record);
    }

    void Error(std::string error) { _errors.push_back(std::move(error)); }
    const std::vector<std::string>& Errors() const { return _errors; }
    // Gives an empty text, and adds an entry for it, when the name has not been read through
    // Framework; read the asset first.
    const std::string& Source(std::string_view name) { return _sources[std::string(name)]; }

private:
    std::vector<std::string> _errors;
    std::map<std::string, std::string> _sources;
};

// Reads one module's asset, checks the steps it names and adds the installer that will bind its
// settings and manager. Problems go to the reader and do not stop the function, so the modules
// after this one are checked too.
template <class TSettings, class TISettings, class TManager>
void AddSettingsInstaller(Reader& reader, const InitializationStepGraph* graph,
                          std::vector<std::shared_ptr<engine::Installer>>& installers) {
    const auto asset = reader.Framework<typename TSettings::Asset>();
    // The reference stays valid while further assets are read, since a std::map does not move its
    // entries.
    const std::string& source = reader.Source(TSettings::SettingsName);
    auto settings = std::make_shared<TSettings>();
    settings->Apply(asset);
    const std::string& stepName = asset._moduleInitializationStep;
    if (stepName.empty()) {
        reader.Error(source + ": _moduleInitializationStep: no module step is named");
    } else if (graph != nullptr) {
        if (auto step = graph->Find(stepName)) {
            settings->SetModuleInitializationStep(std::move(step));
        } else {
            reader.Error(source + ": _moduleInitializationStep: names no step of the start-up graph: \"" +
                         stepName + "\"");
        }
    }
    // Settings that name further steps (the analytics adaptors') are checked against the graph too.
    if constexpr (requires { settings->ResolveSteps(*graph, source); }) {
        if (graph != nullptr) {
            for (std::string& error : settings->ResolveSteps(*graph, source)) {
                reader.Error(std::move(error));
            }
        }
    }
    // Added even after an error. That does no harm to the start, because Build refuses it once the
    // reader holds an error.
    installers.push_back(std::make_shared<ModuleSettingsInstaller<TSettings, TISettings, TManager>>(
        settings, asset.contextKeys));
}

// The attribution module's settings: an asset that cannot be used stops that module alone, with
// one line naming the asset; the rest of the framework starts without it.
void AddAttributionSettingsInstaller(const InitializationStepGraph* graph,
                                     std::vector<std::shared_ptr<engine::Installer>>& installers) {
    // Read without the Reader on purpose of scope: an error recorded there would refuse the whole
    // framework, not this module alone.
    const auto read = ReadNorvoSettings<AttributionSettings::Asset>();
    // Only the first error is kept, and the checks below run only while no problem is known, so
    // the log gets a single line.
    std::string problem = read.errors.empty() ? "" : read.errors.front();
    std::shared_ptr<SDKInitializationStep> step;
    const std::string& stepName = read.record._moduleInitializationStep;
    if (problem.empty() && stepName.empty()) {
        problem = read.source + ": _moduleInitializationStep: no module step is named";
    } else if (problem.empty() && graph != nullptr) {
        step = graph->Find(stepName);
        if (!step) {
            problem = read.source + ": _moduleInitializationStep: names no step of the start-up graph: \"" +
                      stepName + "\"";
        }
    }
    if (!problem.empty()) {
        engine::Log::Error("[ATTRIBUTION] The attribution module does not start: " + problem);
        return;
    }
    auto settings = std::make_shared<AttributionSettings>();
    settings->Apply(read.record);
    settings->SetModuleInitializationStep(std::move(step));
    installers.push_back(std::make_shared<AttributionSettingsInstaller>(settings, read.record.contextKeys));
}

// Creates the local device services that the start-up steps drive, each from its own settings.
// This runs before the host exists, so whatever depends on the host is handed over as a function
// that looks it up when called.
std::shared_ptr<StepServices> MakeServices(const NorvoPlatformHost& platformHost) {
    const auto device = Reader::Device<device::DevicePlatform>();
    device::DevicePlatform::SetCurrent(device);
    device::AppVersion::SetCurrent(Reader::Device<device::AppVersion>());
    auto services = std::make_shared<StepServices>();
    // Holds the callback list itself, not the platform host, and queues the action with no delay.
    services->runFromMainThread = [list = platformHost.CallbackList()](std::function<void()> action) {
        list->Add(std::move(action), 0.0f, false);
    };
    services->socialSdk =
        std::make_shared<device::LocalSocialSdk>(Reader::Device<device::SocialSdkSettings>());
    services->appAnalytics =
        std::make_shared<device::LocalAppAnalytics>(Reader::Device<device::AppAnalyticsSettings>());
    services->gameAnalytics =
        std::make_shared<device::LocalGameAnalytics>(Reader::Device<device::GameAnalyticsSettings>());
    services->adMediation =
        std::make_shared<device::LocalAdMediation>(Reader::Device<device::AdMediationSettings>());
    services->remoteConfig =
        std::make_shared<device::LocalRemoteConfig>(Reader::Device<device::RemoteConfigSettings>());
    // This is a plain pointer to an object that services owns, so it is good only as long as
    // something keeps services alive; Build hands them to the host.
    device::RemoteConfig::SetCurrent(services->remoteConfig.get());
    services->attribution = std::make_shared<device::LocalAttributionService>(
        Reader::Device<device::AttributionServiceSettings>());
    // Gives an empty map while there is no host or the host has no A/B settings yet, so a step
    // that needs the defaults must ask after injection.
    services->abTestingDefaults = [] {
        const NorvoGameManager* host = NorvoGameManager::Instance();
        const IABTestingSettings* settings = host != nullptr ? host->ABTestingSettings() : nullptr;
        return settings != nullptr ? settings->GetAllDefaultValues() : ABValueMap();
    };
    services->applicationVersion = device::ApplicationVersion();
    services->debugBuild = device.debugBuild;
    services->adMediationSdkKey = [] {
        const NorvoGameManager* host = NorvoGameManager::Instance();
        const IAdSettings* settings = host != nullptr ? host->AdSettings() : nullptr;
        return settings != nullptr ? settings->GetAppLovinSDKKey() : std::string();
    };
    // The user id is read afresh at each call, so a login that happens after this point is seen.
    // Without a platform the text is empty.
    services->platformUserId = [] {
        const NorvoGameManager* host = NorvoGameManager::Instance();
        const NorvoPlatform* platform = host != nullptr ? host->Platform() : nullptr;
        return platform != nullptr ? platform->LoginData()._norvoUserId : std::string();
    };
    services->sessionProperties = &FrameworkSessionProperties;
    return services;
}

}  // namespace

NorvoGameManager& NorvoFrameworkScene::Build(engine::World& world, NorvoSceneOptions options) {
    // The objects wake together once built, the selector before the container's installers.
    const engine::World::CreationBatch batch(world);
    NorvoPlatformHost& platformHost = world.CreateObject("Norvo").AddComponent<NorvoPlatformHost>();
    // Needed before the graph, whose steps are loaded with these services.
    const std::shared_ptr<StepServices> services = MakeServices(platformHost);

    Reader reader;
    const auto globalConfig = reader.Framework<NorvoGlobalConfig>();
    const auto selectorOptions = reader.Framework<ContextSelectorOptions>();
    // Only errors in the steps asset itself block the graph. If two errors are known here and the
    // steps read cleanly, the count is still two and the graph is loaded, so its problems are
    // reported in the same run; a third error skips it.
    const std::size_t errorsBeforeGraph = reader.Errors().size();
    const auto steps = reader.Framework<NorvoInitializationSteps>();
    std::shared_ptr<InitializationStepGraph> graph;
    if (reader.Errors().size() == errorsBeforeGraph) {
        auto loaded = InitializationStepGraph::Load(steps, *services,
                                                    reader.Source(NorvoInitializationSteps::SettingsName));
        for (std::string& error : loaded.errors) {
            reader.Error(std::move(error));
        }
        // Taken over even if loading reported errors, so that the modules' step names can still be
        // checked against whatever graph there is.
        graph = std::move(loaded.graph);
    }

    std::vector<std::shared_ptr<engine::Installer>> installers{std::make_shared<NorvoGameInstaller>()};
    AddSettingsInstaller<MachineLearningSettings, IMachineLearningSettings, MLModule>(reader, graph.get(),
                                                                                      installers);
    AddSettingsInstaller<GameEventSettings, IGameEventSettings, GameEventManager>(reader, graph.get(),
                                                                                  installers);
    AddSettingsInstaller<DataSettings, IDataSettings, DataModule>(reader, graph.get(), installers);
    AddSettingsInstaller<GameModSettings, IGameModSettings, GameModModule>(reader, graph.get(), installers);
    AddSettingsInstaller<ABTestingSettings, IABTestingSettings, ABTestingModule>(reader, graph.get(),
                                                                                 installers);
    AddSettingsInstaller<GameStateSettings, IGameStateSettings, GameStateManager>(reader, graph.get(),
                                                                                  installers);
    AddSettingsInstaller<AdSettings, IAdSettings, AdModule>(reader, graph.get(), installers);
    AddSettingsInstaller<AnalyticsSettings, IAnalyticsSettings, AnalyticsModule>(reader, graph.get(),
                                                                                 installers);
    // Takes no reader, since its problems must not count towards the refusal below.
    AddAttributionSettingsInstaller(graph.get(), installers);
    AddSettingsInstaller<UISettings, IUISettings, UIModule>(reader, graph.get(), installers);
    AddSettingsInstaller<GameEconomicsSettings, IGameEconomicsSettings, GameEconomicsModule>(
        reader, graph.get(), installers);
    AddSettingsInstaller<ConsentSettings, IConsentSettings, ConsentModule>(reader, graph.get(), installers);
    installers.insert(installers.end(), options.extraInstallers.begin(), options.extraInstallers.end());

    // Read after the installers are listed but before the errors are logged, so a fault in this
    // asset also refuses the start.
    const auto clients = reader.Framework<platform_clients::PlatformClientsSettings>();
    const platform_clients::PlatformClientSettings clientSettings = clients.For(clients.hadrelDomain);

    // The modules' resource templates (the consent pop-ups, which the UI module shows).
    for (const auto& installer : options.extraInstallers) {
        // Extra installers that bring no templates give null here and are passed over.
        if (auto* templates = dynamic_cast<ModuleTemplates*>(installer.get())) {
            templates->RegisterTemplates(world.Templates());
        }
    }

    world.CreateObject("ContextSelector").AddComponent<ContextSelector>().SetOptions(selectorOptions);

    engine::GameObject& hostObject = world.CreateObject("NorvoGameManager");
    // The batch above holds back Awake, which already uses the client settings and the economics
    // start. The setters below must therefore run before the batch ends.
    NorvoGameManager& host = hostObject.AddComponent<NorvoGameManager>();
    host.SetNorvoGlobalConfig(globalConfig);
    host.SetPlatformHost(platformHost);
    host.SetInitializationGraph(graph, services);
    host.SetPlatformClientSettings(clientSettings);
    for (const auto& installer : options.extraInstallers) {
        // If several extra installers are a GameEconomicsStart, the last one in the list is kept.
        if (auto start = std::dynamic_pointer_cast<GameEconomicsStart>(installer)) {
            host.SetGameEconomicsStart(std::move(start));
        }
    }
    for (const std::string& error : reader.Errors()) {
        engine::Log::Error("[NORVO] " + error);
    }
    // A refusal does not undo anything: the objects are still built and the host is returned, but
    // its Start will log the reason and do nothing more. With two errors the text begins "2
    // problem(s)".
    if (!reader.Errors().empty()) {
        host.RefuseStart(std::to_string(reader.Errors().size()) +
                         " problem(s) in its settings assets (logged above with their files)");
    }
    NorvoSceneContext& context = hostObject.AddComponent<NorvoSceneContext>();
    // The list is moved away here, so nothing after this line may use it.
    context.installers = std::move(installers);
    context.host = host;
    return host;
}

}  // namespace norvo

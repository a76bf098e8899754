/*
 * Runs the host through its life: boot, first frame, start, pause, quit, a second host, and
 * settings it has to reject. Booting only builds the scene, the first frame initializes the
 * modules, and the start completes some frames later, so each test picks the stage it needs.
 * Recording modules write the host's calls into one shared list, which is compared with the
 * expected module order. Other tests watch dispatched events and the captured log.
 */
#include "framework/core/NorvoGameManager.h"
#include "framework/composition/FrameworkModules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/scene/SceneManager.h"
#include "framework/abtesting/ABTestingManager.h"
#include "framework/ads/AdManager.h"
#include "framework/ads/modelling/MachineLearningManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/consent/ConsentManager.h"
#include "framework/core/AbsentAttributionManager.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/GameEventDispatcher.h"
#include "framework/core/GameEventManager.h"
#include "framework/core/GameStateManager.h"
#include "framework/core/ModuleBindingFixture.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/core/PublisherFixture.h"
#include "framework/core/StandInUIManager.h"
#include "framework/data/DataManager.h"
#include "framework/economy_ui/GameEconomicsManager.h"
#include "framework/economy_ui/GameModManager.h"
#include "framework/platform/NorvoPlatform.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {
namespace {

// A module that notes each call the host makes on it, by its module key.
template <class TManager>
class Recording final : public TManager {
public:
    explicit Recording(std::vector<std::string>& calls) : _calls(calls) {}

    // Notes whether settings arrived, then runs the manager's own initialization, so that modules
    // still complete and the framework can start.
    void Initialize(std::shared_ptr<typename TManager::Settings> settings) override {
        Note("Initialize", settings != nullptr);
        TManager::Initialize(std::move(settings));
    }
    // Update, pause and quit are only noted here and not passed on to the manager.
    void Update(float deltaTime) override { Note("Update", deltaTime > 0); }
    void OnApplicationPause(bool pause) override { Note("Pause", pause); }
    void OnApplicationQuit() override { Note("Quit", true); }

private:
    // A false flag leaves a mark: a resume reads "Pause ui-module (false)" and so does not match
    // the plain texts of Each().
    void Note(const char* call, bool flag) {
        _calls.push_back(std::string(call) + " " + std::string(TManager::ModuleKey) +
                         (flag ? "" : " (false)"));
    }
    // Shared by all the recording modules and owned by the test, so the list shows the order of
    // calls across modules.
    std::vector<std::string>& _calls;
};

// Has to come after the installers that bind the regular modules, because it replaces their
// bindings.
class RecordingModules final : public engine::Installer {
public:
    explicit RecordingModules(std::vector<std::string>& calls) : _calls(calls) {}

    void InstallBindings(engine::DiContainer& container) override {
        Rebind<IMachineLearningManager, MachineLearningManager>(container);
        Rebind<IGameEventManager, GameEventManager>(container);
        Rebind<IDataManager, DataManager>(container);
        Rebind<IGameModManager, GameModManager>(container);
        Rebind<IABTestingManager, ABTestingManager>(container);
        Rebind<IGameStateManager, GameStateManager>(container);
        Rebind<IAdManager, AdManager>(container);
        Rebind<IAnalyticsManager, AnalyticsManager>(container);
        Rebind<IAttributionManager, AbsentAttributionManager>(container);
        Rebind<IUIManager, StandInUIManager>(container);
        Rebind<IGameEconomicsManager, GameEconomicsManager>(container);
        Rebind<IConsentManager, ConsentManager>(container);
    }

private:
    template <class TInterface, class TManager>
    void Rebind(engine::DiContainer& container) {
        // The earlier binding goes first, so that the interface ends up with the recording module
        // alone.
        container.Unbind<TInterface>();
        container.Bind<TInterface>(std::make_shared<Recording<TManager>>(_calls));
    }
    std::vector<std::string>& _calls;
};

using testing::SwitchableAnalytics;

// The expected order of the host's calls. A test also matches it with AppModules() by index, so
// both must list the same modules at the same places.
const std::vector<std::string> ModuleOrder{
    "ml-module",          "game-event-module", "data-module",           "game-mod-module",
    "ab-testing-module",  "game-state-module", "advertisement-module",  "analytics-module",
    "attribution-module", "ui-module",         "game-economics-module", "consent-module"};

// The notes expected for one call on the given modules: Each("Quit") starts with "Quit ml-module"
// and has twelve entries.
std::vector<std::string> Each(const std::string& call, const std::vector<std::string>& keys = ModuleOrder) {
    std::vector<std::string> calls;
    for (const std::string& key : keys) {
        calls.push_back(call + " " + key);
    }
    return calls;
}

class NorvoGameManagerTest : public testing::FrameworkFixture {
protected:
    NorvoGameManagerTest() {
        CopyShippedAssets();
        options.extraInstallers = FrameworkModuleInstallers(HostRequiredModules);
        engine::Preferences::SetCurrent(&store);
        // Stored before the boot, because the login that the start waits for needs the player's
        // consent.
        testing::PublisherPeer::StoreAcceptance(store);
        UseSettingsFile("{" + publisher.SettingsMember() + "}");
        // The lambda reads `options` when the scene is built, so a test can add installers up to
        // its call of Boot().
        engine.Scenes().Register(
            "Framework", [this](engine::World& world) { NorvoFrameworkScene::Build(world, options); });
    }
    // The engine is inherited and would outlive the members of this class, so it is shut down
    // explicitly while they still exist. Recording modules can then note their quit calls in
    // `calls` as well.
    ~NorvoGameManagerTest() override {
        // The host and its client go before the publisher peer they talk to.
        engine.Shutdown();
        // The reporter and the current preferences are shared by the whole process, so both are
        // reset to keep one test's objects out of the next.
        NorvoGameManager::SetReachabilityReporter({});
        engine::Preferences::SetCurrent(nullptr);
    }

    NorvoGameManager& Boot() {
        engine.Boot("Framework");
        NorvoGameManager* host = NorvoGameManager::Instance();
        // A fatal assertion works only in functions returning void, so this one merely records the
        // failure.
        EXPECT_NE(host, nullptr);
        return *host;
    }
    void StartFramework(NorvoGameManager& host) {
        // The start waits on the device stand-ins' workers, which a loaded machine delays.
        ASSERT_TRUE(StepUntil([&] { return host.Started(); }));
    }

    // The start waits for a login, which needs the player's consent and the publisher.
    engine::Preferences store;
    testing::PublisherPeer publisher;
    NorvoSceneOptions options;
    std::vector<std::string> calls;
};

TEST_F(NorvoGameManagerTest, ModulesAreInitialisedInOrderGetFramesOnceStartedAndPauseOnceInitialised) {
    // Added last, so that its bindings replace those of the installers already in the options.
    options.extraInstallers.push_back(std::make_shared<RecordingModules>(calls));
    NorvoGameManager& host = Boot();
    EXPECT_TRUE(calls.empty());  // the modules start with the host's first frame

    engine.Step();
    EXPECT_EQ(calls, Each("Initialize"));
    ASSERT_EQ(host.AppModules().size(), 12u);
    // The first frame requests the root step, but the start itself completes later.
    EXPECT_TRUE(host.RootInitStep()->IsInitRequested());
    EXPECT_FALSE(host.Started());

    // Before the start a module hears pause once it has completed its own initialisation (game
    // events at once, analytics not before its step), and no module gets frames.
    std::vector<std::string> completed;
    // Which modules have completed by now is asked of the host instead of listed, and two modules
    // pin down the result: game events must be among them, analytics must not.
    for (std::size_t i = 0; i < ModuleOrder.size(); ++i) {
        if (host.AppModules()[i].module->IsInitCompleted()) {
            completed.push_back(ModuleOrder[i]);
        }
    }
    EXPECT_NE(std::find(completed.begin(), completed.end(), "game-event-module"), completed.end());
    EXPECT_EQ(std::find(completed.begin(), completed.end(), "analytics-module"), completed.end());
    calls.clear();
    engine.SetPaused(true);
    EXPECT_EQ(calls, Each("Pause", completed));
    engine.SetPaused(false);
    // Drops the resume notes, so that the next frame is judged alone: before the start it must
    // bring no Update.
    calls.clear();
    engine.Step();
    EXPECT_TRUE(calls.empty());

    StartFramework(host);
    EXPECT_TRUE(log.Contains("[NORVO] Norvo SDK started"));
    // Frames during the wait may already have noted updates, so the list is emptied before the one
    // frame that is checked.
    calls.clear();
    engine.Step();
    EXPECT_EQ(calls, Each("Update"));
    calls.clear();
    engine.SetPaused(true);
    EXPECT_EQ(calls, Each("Pause"));
    engine.SetPaused(false);
    calls.clear();
    // Shut down inside the test to see the quit calls; the fixture's destructor does so once more.
    engine.Shutdown();
    EXPECT_EQ(calls, Each("Quit"));
}

TEST_F(NorvoGameManagerTest, TheStartedEventRunsOnceAfterTheRootAndLaterSubscribersAtOnce) {
    NorvoGameManager& host = Boot();
    int early = 0;
    int nested = 0;
    host.SubscribeToNorvoSDKStartedEvent([&] {
        // The handlers run before Started() turns true, so a subscription made inside one counts
        // neither as early nor as late: the nested handler is not called at all.
        EXPECT_FALSE(host.Started());
        ++early;
        host.SubscribeToNorvoSDKStartedEvent([&] { ++nested; });
    });
    StartFramework(host);
    // The condition never holds, so the five frames run out.
    FramesUntil([] { return false; }, 5);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(nested, 0);

    int late = 0;
    // After the start the handler runs inside the subscribe call, and the token is invalid since
    // no subscription is kept.
    EXPECT_FALSE(host.SubscribeToNorvoSDKStartedEvent([&] { ++late; }).IsValid());
    EXPECT_EQ(late, 1);
    FramesUntil([] { return false; }, 5);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(early, 1);
}

TEST_F(NorvoGameManagerTest, ADuplicateHostRunsTheAddOnHooksButInitialisesNothing) {
    options.extraInstallers.push_back(std::make_shared<RecordingModules>(calls));
    NorvoGameManager& first = Boot();
    engine.Step();
    // Loading the scene again builds a second host while the first is still the current instance.
    engine.Scenes().LoadScene("Framework");
    FramesUntil([] { return false; }, 5);

    EXPECT_EQ(NorvoGameManager::Instance(), &first);
    EXPECT_EQ(calls, Each("Initialize"));  // once, by the first host
    EXPECT_EQ(engine.GetWorld().FindObjectsOfType<NorvoGameManager>().size(), 1u);
    // Two lines mean one run of the add-on hooks for each host built, whereas the modules are
    // initialized once.
    EXPECT_EQ(log.Count("[Norvo Notification]"), 2);
    EXPECT_EQ(log.Count("[Norvo Game Economics] not enabled"), 2);
    EXPECT_LT(LineOf("[Norvo Notification]"), LineOf("[Norvo Game Economics]"));
    EXPECT_EQ(log.Count("[NORVO] The framework does not start"), 0);
}

TEST_F(NorvoGameManagerTest, AdvertisingIdAnswersAreJudgedAtOnceAndDispatchedOnceAnalyticsIsReady) {
    // Analytics whose readiness the test switches by hand, to hold the dispatch back for as long
    // as needed.
    auto analytics = std::make_shared<SwitchableAnalytics>();
    options.extraInstallers.push_back(std::make_shared<testing::BindInstance<IAnalyticsManager>>(analytics));
    NorvoGameManager& host = Boot();
    engine.Step();
    std::vector<GameEventData> dispatched;
    host.GameEventManager()->SubscribeGameEvent(
        GameEventType::IDFAResponse, [&](const GameEventData* data) { dispatched.push_back(*data); });

    struct Case {
        std::optional<std::string> idfa;
        bool tracking;
        bool received;
        const char* tests;
    };
    // The tracking flag does not decide whether an id counts as received: the second row has it
    // set and is refused, the last has it unset and is accepted.
    const std::vector<Case> cases{
        {std::nullopt, false, false, "null:True:empty_string:False:character_condition:False"},
        {"", true, false, "null:False:empty_string:True:character_condition:False"},
        {"00000000-0000-0000-0000-000000000000", true, false,
         "null:False:empty_string:False:character_condition:False"},
        {"00000000-0000-0000-0000-000000000001", true, true,
         "null:False:empty_string:False:character_condition:True"},
        {"abcdef", false, true, "null:False:empty_string:False:character_condition:True"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the lines found belong to this answer.
        log.Clear();
        NorvoPlatform::IDFAResponseReceived().Invoke(c.idfa, c.tracking, "no error");
        // No frame passes after the event, so the judgement must happen within Invoke.
        EXPECT_EQ(host.IdfaReceived(), c.received) << c.tests;
        EXPECT_TRUE(log.Contains(std::string("[IDFA] ") + c.tests)) << c.tests;
        EXPECT_TRUE(log.Contains(std::string("[IDFA] idfa received:") + (c.received ? "True" : "False")));
    }
    // Ten frames with analytics not ready must leave all the answers waiting.
    FramesUntil([] { return false; }, 10);
    EXPECT_TRUE(dispatched.empty());

    analytics->ready = true;
    engine.Step();
    // One frame delivers the five waiting answers in the order they came, refused ones included.
    ASSERT_EQ(dispatched.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A null id is dispatched as an empty text, so listeners cannot tell the first two rows
        // apart by the id.
        EXPECT_EQ(dispatched[i], (GameEventData{cases[i].idfa.value_or(""),
                                                cases[i].tracking ? "True" : "False", "no error"}));
    }
    EXPECT_EQ(log.Count("[IDFA] Dispatching IDFA response event:"), 5);
    // The id goes to listeners but must stay out of the log.
    EXPECT_FALSE(log.Contains("abcdef"));
}

TEST_F(NorvoGameManagerTest, ReachabilityIsReadEachFrameAndDataRequestsGoToThePublisherClient) {
    engine::NetworkReachability state = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    // The lambda refers to the local variable, so assigning to it changes what the next frame
    // reads.
    NorvoGameManager::SetReachabilityReporter([&] { return state; });
    // Without its settings the platform layer does not start the client, whose queue then holds still.
    std::filesystem::remove(folder / "assets" / "config" / "NorvoPlatformSettings.json");
    NorvoGameManager& host = Boot();
    // The host keeps the state it read last: before the first frame it says unreachable, although
    // the reporter already says otherwise.
    EXPECT_FALSE(NorvoGameManager::InternetReachable());
    engine.Step();
    EXPECT_TRUE(NorvoGameManager::InternetReachable());
    state = engine::NetworkReachability::NotReachable;
    engine.Step();
    EXPECT_FALSE(NorvoGameManager::InternetReachable());

    // Not logged in: each request waits in the client's main queue.
    ASSERT_NE(host.PlatformClient(), nullptr);
    host.RequestData("player@example.com", "+100", "unused");
    host.DeleteData("player@example.com", "unused");
    EXPECT_EQ(host.PlatformClient()->MainQueueCount(), 2u);
}

TEST_F(NorvoGameManagerTest, ADispatcherSendsItsConfiguredEventUnchanged) {
    NorvoGameManager& host = Boot();
    engine.Step();
    std::vector<const GameEventData*> seen;
    // Pointers are kept instead of copies, to prove that listeners get the dispatcher's own data.
    host.GameEventManager()->SubscribeGameEvent(GameEventType::OnRewardCollected,
                                                [&](const GameEventData* data) { seen.push_back(data); });
    auto& dispatcher = engine.GetWorld().CreateObject("Trigger").AddComponent<GameEventDispatcher>();
    dispatcher.eventType = GameEventType::OnRewardCollected;
    dispatcher.DispatchGameEvent();
    dispatcher.eventData = {"a", "b"};
    dispatcher.DispatchGameEvent();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], &dispatcher.eventData);
    // Both pointers lead to the same member, which by now holds the later content, so only the
    // second event is compared by value.
    EXPECT_EQ(*seen[1], (GameEventData{"a", "b"}));
}

TEST_F(NorvoGameManagerTest, MalformedSettingsAssetsAreReportedAndTheFrameworkDoesNotStart) {
    struct Case {
        const char* settings;
        const char* error;
    };
    // The rows cover an unknown step kind, a step name that does not exist, a value of the wrong
    // type and settings that do not apply to the device. Each message has to lead to the place at
    // fault.
    for (const Case& c : {
             Case{R"({"NorvoInitializationSteps": {"steps": [{"name": "Root", "kind": "Bogus"}]}})",
                  R"(steps[0] "Root": unknown step kind "Bogus")"},
             Case{R"({"GameEventSettings": {"_moduleInitializationStep": "Nowhere"}})",
                  R"(GameEventSettings.json with the member "GameEventSettings" of )"},
             Case{R"({"NorvoGlobalConfig": {"analyticsEnabled": "yes"}})",
                  "NorvoGlobalConfig.analyticsEnabled: "},
             Case{R"({"AdSettings": {"contextKeys": ["IOS"]}})", "not bound for this device's contexts"},
         }) {
        SCOPED_TRACE(c.settings);
        // A new engine for each case, gone at the end of the iteration, so that no earlier host is
        // still the current instance.
        engine::Engine local(TenMillisecondFrames());
        local.Scenes().Register("Framework", [](engine::World& world) { NorvoFrameworkScene::Build(world); });
        UseSettingsFile(c.settings);
        log.Clear();
        local.Boot("Framework");
        local.StepFrames(5);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "[NORVO] The framework does not start"));
        // No module may have begun, so the settings are judged before the first initialization.
        EXPECT_FALSE(log.Contains("started initialization"));
        // The host object exists even though nothing started, and its module list is empty.
        ASSERT_NE(NorvoGameManager::Instance(), nullptr);
        EXPECT_TRUE(NorvoGameManager::Instance()->AppModules().empty());
    }
}

TEST_F(NorvoGameManagerTest, AnUnreadableAssetIsReportedWithoutQuotingWhatItHolds) {
    // The closing quote is left out right after the key, so parsing breaks next to it, where a
    // message quoting the nearby text would reveal it.
    WriteAsset("AdSettings", R"({"appLovinSDKKey": "secret-key-123, "contextKeys": ["Android"]})");
    Boot();
    engine.Step();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "AdSettings.json is not valid JSON"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[NORVO] The framework does not start"));
    EXPECT_FALSE(log.Contains("secret-key"));
}

TEST_F(NorvoGameManagerTest, AContextOptionNamingNoModuleOrContextIsIgnoredWithOneLine) {
    // The first option names an unknown module, the second a known module with an unknown context.
    // Unlike a malformed asset, neither keeps the framework from starting.
    UseSettingsFile("{" + publisher.SettingsMember() + R"(, "ContextSelector": {"debugContextOptions": [
        {"moduleKey": "sound-module", "contextKey": "Base"}, {"moduleKey": "ui-module", "contextKey": "Tablet"}]}})");
    NorvoGameManager& host = Boot();
    StartFramework(host);
    EXPECT_EQ(
        log.Count(
            "[CONTEXT] Ignored the debug context option \"sound-module\": \"Base\": no module has that key"),
        1);
    EXPECT_EQ(
        log.Count(
            "[CONTEXT] Ignored the debug context option \"ui-module\": \"Tablet\": the module has no such "
            "context"),
        1);
}

}  // namespace
}  // namespace norvo

/*
 * Boots the publisher framework on a fresh engine for each Run and checks when the SDK's remote
 * gate opens, stays shut or is disposed, and what depends on it: ad keywords, widgets, the wallet
 * app check and the analytics sink. One plain test reads the remote switch alone, without the
 * framework. The SDK's events, current services and settings are static, so what a test installs
 * there has to be taken out again before the local objects behind it go. Controllers get Init
 * either inside the test body or, with sdkFirst, before the first scene loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/ad_mediation/LocalAdMediation.h"
#include "device/app_analytics/LocalAppAnalytics.h"
#include "device/installed_apps/LocalInstalledApps.h"
#include "device/remote_config/LocalRemoteConfig.h"
#include "device/remote_config/RemoteConfigDocument.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/settings/Settings.h"
#include "framework/composition/FrameworkModules.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PublisherFixture.h"
#include "framework/core/StepServices.h"
#include "platform_clients/testing/WaitUntil.h"
#include "web3/ControllerRegistry.h"
#include "web3/DontDestroyOnLoad.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/OmnaraAnalyticsController.h"
#include "web3/OmnaraController.h"
#include "web3/OmnaraRemoteController.h"
#include "web3/OmnaraWalletCheckController.h"
#include "web3/OmnaraWidgetBase.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

// Runs of the whole publisher framework against the publisher peer, with the SDK's controllers
// made by the registry and told Init in order, as the root controller does.
class RemoteGateTest : public norvo::testing::FrameworkFixture {
protected:
    // Assets, preferences, the stored acceptance and the settings file are put in place here
    // because Run boots the framework from them. The two listeners are added before any controller
    // exists, so heard misses no firing and keeps the order.
    RemoteGateTest() {
        OvoLogger::EnableVerboseLogging();
        CopyShippedAssets();
        engine::Preferences::SetCurrent(&store);
        norvo::testing::PublisherPeer::StoreAcceptance(store);
        UseSettingsFile("{" + publisher.SettingsMember() + "}");
        listeners.push_back(
            OmnaraRemoteController::RemoteValuesActivated.Add([this] { heard.push_back("activated"); }));
        listeners.push_back(
            OmnaraRemoteController::Initialized.Add([this] { heard.push_back("initialized"); }));
    }
    // The events are static and outlive the fixture, and their handlers capture this, so they must
    // be removed before heard is destroyed. The current preferences are reset for the same reason:
    // store is a member.
    ~RemoteGateTest() override {
        for (const auto& token : listeners) {
            OmnaraRemoteController::RemoteValuesActivated.Remove(token);
            OmnaraRemoteController::Initialized.Remove(token);
        }
        engine::Preferences::SetCurrent(nullptr);
    }

    // One run: the framework scene on an engine of its own, with the SDK root made before it.
    // With sdkFirst the controllers are told Init before the first scene, before the host exists.
    template <class Play>
    void Run(Play play, bool sdkFirst = false) {
        engine::Engine run(TenMillisecondFrames());
        run.Scenes().Register("Framework", [](engine::World& world) {
            norvo::NorvoSceneOptions options;
            options.extraInstallers = norvo::FrameworkModuleInstallers(norvo::HostRequiredModules);
            norvo::NorvoFrameworkScene::Build(world, options);
        });
        // This hook runs after the engine exists but ahead of the scene that builds the host,
        // which gives sdkFirst its meaning: the controllers meet a world with no host in it yet.
        run.AddBeforeFirstSceneLoad([&run, sdkFirst, this] {
            engine::GameObject& root = run.GetWorld().CreateObject("Omnara");
            root.AddComponent<DontDestroyOnLoad>();
            root.AddComponent<MainThreadDispatcher>();
            if (sdkFirst) {
                InitControllers();
            }
        });
        run.Boot("Framework");
        play(run);
        // Controllers are disposed and released while the engine is still up, and only then is it
        // shut down. A failed ASSERT inside play returns from that lambda alone, so this clean-up
        // still runs.
        for (const auto& controller : controllers) {
            controller->Dispose();
        }
        controllers.clear();
        run.Shutdown();
    }
    // The type list passed to the registry names what to leave out. The instances are kept in
    // controllers so that Gate can find them and Run can dispose them.
    void InitControllers() {
        // Without the analytics controller: a test that reads the analytics makes its own.
        controllers =
            ControllerRegistry::CreateInstancesOfType<IController>({typeid(OmnaraAnalyticsController)});
        for (const auto& controller : controllers) {
            controller->Init();
        }
    }
    static norvo::NorvoGameManager& Host() { return *norvo::NorvoGameManager::Instance(); }
    // Finds the gate by its concrete type, since the registry hands out plain IController
    // pointers. It throws until InitControllers has run, and the reference holds only until Run
    // clears the list.
    IController& Gate() const {
        for (const auto& controller : controllers) {
            if (dynamic_cast<OmnaraRemoteController*>(controller.get()) != nullptr) {
                return *controller;
            }
        }
        throw std::logic_error("no gate among the controllers");
    }

    // Declared as a member so that it outlives each engine that Run creates and destroys.
    engine::Preferences store;
    norvo::testing::PublisherPeer publisher;
    std::vector<std::shared_ptr<IController>> controllers;
    // Event names in the order they fired, so a comparison checks both order and number.
    std::vector<std::string> heard;
    std::vector<engine::EventToken> listeners;
};

TEST_F(RemoteGateTest, ModulesCompletedBeforeTheSdkOpenTheGateInsideItsInitialisation) {
    Run([&](engine::Engine& run) {
        ASSERT_TRUE(norvo::testing::StepUntil(run, [] { return Host().Started(); }));
        InitControllers();
        // No frame is stepped between Init and this check, so both events must have fired
        // synchronously within Init.
        EXPECT_EQ(heard, (std::vector<std::string>{"activated", "initialized"}));
        EXPECT_TRUE(OmnaraRemoteController::IsOmnaraActive());
        // The shipped default keeps the SDK on when nothing was fetched.
        EXPECT_TRUE(log.Contains("Couldn't Fetched From Remote, Using Default Value:True"));
        // Subscribing after the gate has opened calls back at once, before SubscribeToInit
        // returns; no frame is stepped here either.
        bool subscribed = false;
        OmnaraRemoteController::SubscribeToInit([&] { subscribed = true; });
        EXPECT_TRUE(subscribed);

        // The ad-mediation bridge's keywords: connect, then select, then disconnect.
        auto* hostAdMediation = dynamic_cast<device::LocalAdMediation*>(Host().Services()->adMediation.get());
        ASSERT_NE(hostAdMediation, nullptr);
        // Collects the keyword lists afresh at each call, in the order they were sent, skipping
        // the mediation service's other calls.
        const auto keywords = [&] {
            std::vector<std::string> lists;
            for (const auto& call : hostAdMediation->Record().Calls()) {
                if (call["call"] == "SetTargetingKeywords") {
                    lists.push_back(call["keywords"].dump());
                }
            }
            return lists;
        };
        OmnaraController::SetConnectedWalletAddress("0x1111111111111111111111111111111111111111");
        OmnaraController::SetConnectedChainId(OmnaraController::POLYGON_CHAIN_ID);
        OmnaraController::Connected(true);
        // Wallet events reach their listeners a dispatcher pass later, so these frames let the
        // connection through before the selection is made. Without them the two keyword lists
        // could arrive the other way round.
        run.StepFrames(2);
        OmnaraController::NftSelected.Invoke(std::make_shared<NftData>());
        OmnaraController::Disconnected();
        run.StepFrames(2);
        // Three events went in but two lists come out: exact equality also shows that
        // disconnecting sends no keywords of its own.
        EXPECT_EQ(keywords(), (std::vector<std::string>{R"(["Wallet_Connected"])", R"(["Nft_Selected"])"}));
        // The record is checked on disk as well as in memory.
        const auto recorded = engine::Files::ReadAllText(hostAdMediation->Record().Path());
        ASSERT_TRUE(recorded);
        EXPECT_NE(recorded->find("Nft_Selected"), std::string::npos);
    });
}

TEST_F(RemoteGateTest, ASdkStartedBeforeTheHostWaitsForItThenForBothModules) {
    Run(
        [&](engine::Engine& run) {
            // Boot has returned, yet the gate must still be shut although its controllers were
            // told Init before the scene.
            EXPECT_TRUE(heard.empty());
            ASSERT_TRUE(norvo::testing::StepUntil(run, [&] { return heard.size() == 2; }));
            EXPECT_EQ(heard, (std::vector<std::string>{"activated", "initialized"}));
            // Extra frames after the gate has opened would reveal a repeated event. The waiting
            // message must likewise appear once for the whole wait, not once per frame.
            run.StepFrames(20);
            EXPECT_EQ(heard.size(), 2u);
            EXPECT_EQ(log.Count("[OmnaraSDK] Waiting for the publisher framework's host"), 1);
        },
        true);
}

TEST_F(RemoteGateTest, WithAnalyticsSwitchedOffTheGateNeverOpens) {
    // The configuration is replaced before Run, because the framework reads it while starting.
    // Only analytics is off; the other three switches stay on.
    WriteAsset(
        "NorvoGlobalConfig",
        R"({"buildNumber":"1","analyticsEnabled":false,"advertisementEnabled":true,"attributionEnabled":true,
                   "abTestingEnabled":true})");
    Run([&](engine::Engine& run) {
        InitControllers();
        // There is no event to wait for when the expected outcome is silence, so a fixed, generous
        // number of frames is stepped instead.
        run.StepFrames(300);
        EXPECT_TRUE(heard.empty());
        EXPECT_FALSE(Gate().IsInitialized());
        // Disposed, the gate stays shut: a later subscriber is only kept, never called.
        Gate().Dispose();
        EXPECT_TRUE(OmnaraRemoteController::IsDisposed());
        bool called = false;
        // The fixture's own listener is already on this event, so the check is relative to the
        // count beforehand rather than to zero.
        const int before = OmnaraRemoteController::Initialized.Count();
        OmnaraRemoteController::SubscribeToInit([&] { called = true; });
        run.StepFrames(10);
        EXPECT_FALSE(called);
        EXPECT_EQ(OmnaraRemoteController::Initialized.Count(), before + 1);
        // The kept subscriber goes with this run.
        OmnaraRemoteController::Initialized.Clear();
    });
}

// Runs the switch through its sources in turn: a value activated earlier, a default, neither, and
// text that is not a boolean. Each case checks both the answer and the log line that explains it.
TEST(RemoteSwitchTest, TheSwitchSaysWhereItsValueCameFrom) {
    engine::EngineHarness harness;
    OvoLogger::EnableVerboseLogging();
    struct Case {
        const char* name;
        device::RemoteConfigValues activated;
        device::RemoteConfigValues defaults;
        bool expected;
        const char* line;
    };
    // The line shows the raw text first, then the source and the parsed value. With nothing stored
    // the raw text is empty, hence the two spaces in the absent case. The text maybe counts as
    // fetched, since a value was there, but parses to False.
    const std::vector<Case> cases{
        {"fetched",
         {{"omnaraActive", "false"}},
         {{"omnaraActive", "true"}},
         false,
         "[OmnaraSDK] false Fetched From Remote With Value:False"},
        {"default",
         {},
         {{"omnaraActive", "true"}},
         true,
         "[OmnaraSDK] true Couldn't Fetched From Remote, Using Default Value:True"},
        {"absent", {}, {}, false, "[OmnaraSDK]  Couldn't Fetched From Remote, Using Default Value:False"},
        {"no boolean",
         {{"omnaraActive", "maybe"}},
         {},
         false,
         "[OmnaraSDK] maybe Fetched From Remote With Value:False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one harness, so the log has to be emptied or a line from an earlier case
        // would satisfy or spoil the checks below.
        harness.log.Clear();
        const auto stored = engine::Files::DataFolder() / device::LocalRemoteConfig::ActivatedFile;
        std::filesystem::create_directories(stored.parent_path());
        // Written before the service is constructed, so the activated values are on disk for its
        // whole life.
        ASSERT_TRUE(engine::Files::WriteAllText(stored, device::RemoteConfigDocument::Write(c.activated)));
        device::LocalRemoteConfig service;
        // The service answers on its own worker.
        std::atomic<bool> defaultsSet{false};
        service.SetDefaultsAsync(c.defaults, [&](bool) { defaultsSet = true; });
        // The callback writes to a local through a reference, so waiting here also keeps that
        // local alive until the callback has stored to it.
        ASSERT_TRUE(platform_clients::testing::WaitUntil([&] { return defaultsSet.load(); }));
        device::RemoteConfig::SetCurrent(&service);
        EXPECT_EQ(OmnaraRemoteController::IsOmnaraActive(), c.expected);
        EXPECT_TRUE(harness.log.Contains(c.line)) << c.line;
        // The extra complaint belongs to unparsable text alone; an absent value reads as false
        // without it.
        EXPECT_EQ(harness.log.Count("is no boolean"), std::string(c.name) == "no boolean" ? 1 : 0);
        // The service ends with this iteration, so the static pointer must let go of it first.
        device::RemoteConfig::SetCurrent(nullptr);
    }
}

// A widget stays while the gate reads the SDK as active, and goes with its object when the switch
// reads inactive or the gate is disposed.
TEST_F(RemoteGateTest, WidgetsGoWhenTheSdkIsSwitchedOffOrTheGateIsDisposed) {
    Run([&](engine::Engine& run) {
        ASSERT_TRUE(norvo::testing::StepUntil(run, [] { return Host().Started(); }));
        InitControllers();
        ASSERT_TRUE(OmnaraRemoteController::IsOmnaraActive());
        // Returns an ObjectRef because the object may be destroyed later; the reference then reads
        // as null, where a plain C++ reference would dangle.
        const auto widget = [&](const char* name) {
            engine::GameObject& object = run.GetWorld().CreateObject(name);
            object.AddComponent<OmnaraTopSideWidget>();
            return engine::ObjectRef<engine::GameObject>(object);
        };
        const auto active = widget("Active");

        device::LocalRemoteConfig switchedOff;
        std::atomic<bool> defaultsSet{false};
        switchedOff.SetDefaultsAsync({{"omnaraActive", "false"}}, [&](bool) { defaultsSet = true; });
        ASSERT_TRUE(platform_clients::testing::WaitUntil([&] { return defaultsSet.load(); }));
        // The framework's own service is remembered and put back right after the second widget is
        // made. The third widget therefore meets a switch that reads active, and only the gate's
        // disposal can account for its removal.
        device::RemoteConfig* const shipped = device::RemoteConfig::Current();
        device::RemoteConfig::SetCurrent(&switchedOff);
        const auto inactive = widget("Inactive");
        device::RemoteConfig::SetCurrent(shipped);

        Gate().Dispose();
        ASSERT_TRUE(OmnaraRemoteController::IsDisposed());
        const auto disposed = widget("Disposed");
        // Gives the removals time to take effect before the references are read.
        run.StepFrames(2);
        // The first widget was made while the switch was on and the gate open, and it survives
        // both later changes.
        EXPECT_TRUE(active.Get() != nullptr);
        EXPECT_TRUE(inactive.Get() == nullptr);
        EXPECT_TRUE(disposed.Get() == nullptr);
        OmnaraTopSideWidget* kept = active.Get()->GetComponent<OmnaraTopSideWidget>();
        ASSERT_NE(kept, nullptr);
        // Closing a widget only deactivates its object, so the same widget can be opened again.
        kept->Close();
        EXPECT_FALSE(active.Get()->ActiveSelf());
        kept->Open();
        EXPECT_TRUE(active.Get()->ActiveSelf());
    });
}

// Last: it completes the SDK's initialisation for the rest of the run.
TEST_F(RemoteGateTest, TheWalletAppCheckAnswersAfterInitialisationAndAtEachResume) {
    device::LocalInstalledApps apps;
    device::InstalledApps::SetCurrent(&apps);
    // Starts with an empty list of installed apps, which is what makes the first answer false.
    engine::Settings::SetCurrent(device::InstalledAppsSettings{});
    std::vector<bool> answers;
    // The token is kept because the handler refers to the local answers and has to come off the
    // static event before the test ends.
    const auto listener = OmnaraWalletCheckController::AnySupportedWalletInstalled.Add(
        [&](bool any) { answers.push_back(any); });
    Run([&](engine::Engine& run) {
        ASSERT_TRUE(norvo::testing::StepUntil(run, [] { return Host().Started(); }));
        InitControllers();
        // Init alone gives no answer; completing the initialisation does, and synchronously, as no
        // frame is stepped before the next check.
        EXPECT_TRUE(answers.empty());
        OmnaraController::CompleteInitialization();
        EXPECT_EQ(answers, (std::vector<bool>{false}));

        // With the analytics controller left out, the wallet check is the one IMono type the
        // registry should yield, so index 0 below is that check.
        auto checks = ControllerRegistry::CreateInstancesOfType<IMono>({typeid(OmnaraAnalyticsController)});
        ASSERT_EQ(checks.size(), 1u);
        // The apps appear before the pause, yet the pause must stay silent and only the resume may
        // report them, taking the answers from {false} to {false, true}.
        engine::Settings::SetCurrent(
            device::InstalledAppsSettings{{"io.metamask", "com.wallet.crypto.trustapp"}});
        checks[0]->OnApplicationPause(true);
        EXPECT_EQ(answers.size(), 1u);
        checks[0]->OnApplicationPause(false);
        EXPECT_EQ(answers, (std::vector<bool>{false, true}));
        // The log line carries 2, matching the two apps now installed, where the listener receives
        // only a bool.
        EXPECT_TRUE(
            log.Contains("[OmnaraSDK]|[OmnaraWalletCheckController] Firing AnySupportedWalletInstalled Event "
                         "With Value:2"));
        // Two checks have run, so 4 recorded calls fit two lookups per check, with the second
        // check not stopping at the first app it finds.
        EXPECT_EQ(apps.Record().Calls().size(), 4u);
        run.StepFrames(1);
    });
    OmnaraWalletCheckController::AnySupportedWalletInstalled.Remove(listener);
    // The installed-apps service is a local too, so the static pointer is cleared before it goes
    // out of scope.
    device::InstalledApps::SetCurrent(nullptr);
}

// The app-analytics sink of an SDK that initialises before the host: what it gets waits until the
// framework's analytics set-up has made the service's default app, so the service refuses none.
TEST_F(RemoteGateTest, TheAppAnalyticsSinkHoldsItsEventsUntilTheFrameworksAnalyticsAreSetUp) {
    // Made outside Run and kept out of the controllers list, so the test itself chooses when it
    // gets Init and Dispose.
    OmnaraAnalyticsController analytics;
    Run(
        [&](engine::Engine& run) {
            // One event is sent before Init and one after it. Init contributes the session start
            // in between, so the expected order is level, start, pause.
            OmnaraAnalyticsController::SendLevelCompletedEvent({{"level", "3"}, {"stars", "2"}});
            analytics.Init();
            OmnaraAnalyticsController::SendSessionPausedEvent();
            // The cast yields null when the service is missing or of another type, and the empty
            // list returned then lets the polling below carry on.
            const auto calls = [] {
                auto* service =
                    dynamic_cast<device::LocalAppAnalytics*>(Host().Services()->appAnalytics.get());
                return service != nullptr ? service->Record().Calls() : std::vector<engine::JsonValue>{};
            };
            // Keeps only events with the SDK's two name prefixes, so whatever else the service
            // logs cannot disturb the count or the indexes.
            const auto logged = [&] {
                std::vector<engine::JsonValue> events;
                for (const auto& call : calls()) {
                    const std::string name =
                        call["call"] == "LogEvent" ? call["name"].get<std::string>() : "";
                    if (name.starts_with("Level_") || name.starts_with("SDKSession_")) {
                        events.push_back(call);
                    }
                }
                return events;
            };
            // Held events arrive only once the analytics are set up, so the test polls for all
            // three before it looks at any of them.
            ASSERT_TRUE(norvo::testing::StepUntil(run, [&] { return logged().size() == 3; }));
            const auto events = logged();
            EXPECT_EQ(events[0]["name"], "Level_Completed");
            // Parameters keep the order they were given in and travel as text, even when they look
            // like numbers; the session length below is an integer instead.
            EXPECT_EQ(
                events[0]["parameters"].dump(),
                R"([{"name":"level","kind":"text","value":"3"},{"name":"stars","kind":"text","value":"2"}])");
            EXPECT_EQ(events[1]["name"], "SDKSession_Start");
            EXPECT_EQ(events[2]["name"], "SDKSession_Pause");
            EXPECT_EQ(events[2]["parameters"][2]["name"], "session_length");
            EXPECT_EQ(events[2]["parameters"][2]["kind"], "integer");
            std::vector<std::string> properties;
            for (const auto& call : calls()) {
                // Each recorded call is checked, not just the SDK's events: one sent too early
                // would carry a refused entry.
                EXPECT_FALSE(call.contains("refused")) << call.dump();
                if (call["call"] == "SetUserProperty") {
                    properties.push_back(call["name"].get<std::string>() + "=" +
                                         call["value"].get<std::string>());
                }
            }
            EXPECT_NE(std::find(properties.begin(), properties.end(), "omnara_version=0.1.2"),
                      properties.end());
            // Only the prefix is matched, so the app version may be anything, but it must be set
            // exactly once.
            EXPECT_EQ(
                std::count_if(properties.begin(), properties.end(),
                              [](const std::string& p) { return p.starts_with("omnara_app_version="); }),
                1);
            // Dispose puts the sink back to holding, so the continued event must not raise the
            // count above 3 even after further frames.
            analytics.Dispose();
            OmnaraAnalyticsController::SendSessionContinuedEvent();
            run.StepFrames(3);
            EXPECT_EQ(logged().size(), 3u) << "a disposed sink holds its events again";
        },
        true);
}

}  // namespace
}  // namespace omnara

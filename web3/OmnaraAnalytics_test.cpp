/*
 * Runs the analytics controller, its web3-platform sink and the banner widget against a scripted
 * service, and checks what the service received. The fixture writes the settings, starts the peer
 * and counts logins, and its destructor resets process-wide state so that tests do not affect each
 * other. Tests send events through the static operations, pump engine frames until enough have
 * arrived, then compare names and data pairs. Two kinds of time are in play: the fixture's clock
 * moves sessions and timestamps, while real sleeps move the level watch and the client's workers.
 */
#include "web3/OmnaraAnalyticsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Service.h"
#include "engine/core/World.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectTransform.h"
#include "peers/PlatformPeers.h"
#include "platform_clients/core/PlatformClientsSettings.h"
#include "platform_clients/ostra/OstraPlatformClient.h"
#include "platform_clients/testing/ThriftPeer.h"
#include "tests/peers/ThriftEndpoint.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/MoveForBannerBehaviour.h"
#include "web3/OmnaraContractSettings.h"
#include "web3/OmnaraController.h"
#include "web3/OmnaraWidget.h"
#include "web3/OstraAnalytic.h"
#include "web3/OvoConfigs.h"
#include "web3/OvoLogger.h"
#include "web3/OvoPlatformController.h"

namespace omnara {
namespace {

namespace wire = OvoClient::wire;
using namespace std::chrono_literals;

// Decodes one recorded call, which must be a trackEvents call, since its arguments are read as
// that method's type.
std::vector<wire::AnalyticsEvent> EventsOf(const peers::ThriftCall& call) {
    return call.ReadArgs<wire::Service_trackEvents_args>().events;
}

// The SDK's analytics against the web3 service's peer, with the platform logged in as the SDK
// logs in.
class OmnaraAnalyticsTest : public ::testing::Test, public engine::EngineHarness {
protected:
    OmnaraAnalyticsTest() : engine::EngineHarness(50ms) {
        OvoLogger::EnableVerboseLogging();
        // The service is scripted and the settings are stored before LogIn starts the platform
        // client, which connects to this peer through the domain and certificate file given here.
        peers::ScriptWeb3Service(peer.Endpoint());
        const auto client = peer.ClientSettings();
        platform_clients::PlatformClientsSettings clients;
        clients.lanterixDomain = client.domain;
        clients.caFile = client.caFile;
        engine::Settings::SetCurrent(clients);
        OvoIosAppConfig ios;
        ios.OvoApiKey = "key";
        ios.IosId = "ios-app";
        engine::Settings::SetCurrent(ios);
        OmnaraContractSettings contract;
        contract.NFT_TOKEN_ADDRESS = "0x5a1f0e2d3c4b5a69788796a5b4c3d2e1f0a1b2c3";
        engine::Settings::SetCurrent(contract);
        engine.GetWorld().CreateObject("Omnara").AddComponent<MainThreadDispatcher>();
        // LogIn waits on this counter. The lambda captures the fixture, so the destructor has to
        // remove it from the static event.
        loggedIn = OvoPlatformController::OstraPlatformLoggedIn.Add([this] { ++logins; });
    }
    ~OmnaraAnalyticsTest() override {
        // Takes the controller's listeners off the static wallet and login events, which outlive
        // this fixture.
        controller.Dispose();
        // The watches are the process's: a level left running would run into the next test.
        OmnaraAnalyticsController::GetPlayData().EndPlaying();
        OvoPlatformController::OstraPlatformLoggedIn.Remove(loggedIn);
        OvoPlatformController::Dispose();
        // The selected NFT and the wallet address are process-wide as well, and would otherwise
        // show up in the event data of a later test.
        OmnaraController::ClearSelectedNftData();
        OmnaraController::SetConnectedWalletAddress("");
    }

    void LogIn() {
        OvoPlatformController::Init();
        // Waits for exactly one login, so it fits one call per test. A failed ASSERT here leaves
        // only this helper, and the test body goes on.
        ASSERT_TRUE(Pump([&] { return logins == 1; }));
    }
    // Frames with real waits, for the client's workers.
    bool Pump(const std::function<bool()>& done) {
        // The limit is measured in real time, so advancing the fixture's clock does not use it up.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            engine.Step();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    // Every event the service received, in arrival order.
    std::vector<wire::AnalyticsEvent> Tracked() {
        // Batches are flattened because how events are grouped into calls depends on timing, while
        // their order does not change.
        std::vector<wire::AnalyticsEvent> events;
        for (const auto& call : peer.Endpoint().Calls()) {
            if (call.name == "trackEvents") {
                const auto batch = EventsOf(call);
                events.insert(events.end(), batch.begin(), batch.end());
            }
        }
        return events;
    }
    std::vector<wire::AnalyticsEvent> TrackedAtLeast(std::size_t count) {
        // An EXPECT rather than an ASSERT, so the events that did arrive are still returned and
        // the caller's comparison shows which are absent. The count is a minimum; the comparison
        // of names catches extra events.
        EXPECT_TRUE(Pump([&] { return Tracked().size() >= count; })) << Tracked().size() << " of " << count;
        return Tracked();
    }
    static std::vector<std::string> Names(const std::vector<wire::AnalyticsEvent>& events) {
        std::vector<std::string> names;
        for (const auto& event : events) {
            names.push_back(event.name);
        }
        return names;
    }

    platform_clients::testing::ThriftPeer peer;
    OmnaraAnalyticsController controller;
    engine::EventToken loggedIn;
    std::atomic<int> logins{0};
};

TEST_F(OmnaraAnalyticsTest, EventsFromBeforeTheLoginGoFirstWithTheirOwnTimeAndTheSessionOfTheHandOver) {
    OmnaraAnalyticsController::SendLevelCompletedEvent({{"level", "3"}});
    // Read before the clock is advanced, so it equals the time at which the first event was built.
    const std::int64_t builtAt = OvoPlatformController::ServerTime();
    clock.Advance(2s);
    OmnaraAnalyticsController::SendCustomEvent("Booster_Used", {{"kind", "laser"}});
    // Both events wait in the sink's queue, as neither the login nor Init has happened yet.
    EXPECT_EQ(OstraAnalytic::Queued().size(), 2u);
    LogIn();
    // Separates the hand-over from the building of the events: a sink that stamped events on
    // hand-over would give the first one builtAt + 5000 instead of builtAt.
    clock.Advance(3s);
    controller.Init();
    const auto events = TrackedAtLeast(3);
    EXPECT_EQ(Names(events),
              (std::vector<std::string>{"Level_Completed", "Booster_Used", "SDKSession_Start"}));
    // The first two events were built when no session existed, yet they must carry the id of the
    // session that Init creates.
    const std::int64_t session = OmnaraAnalyticsController::CurrentSession()->Id;
    for (const auto& event : events) {
        EXPECT_EQ(event.gameSessionID, session) << event.name;
        EXPECT_EQ(event.replay_id.size(), 36u);
        EXPECT_FALSE(event.isOffline);
    }
    EXPECT_EQ(events[0].timestamp, builtAt);
    // The clock moved 2 seconds between the two events, which is 2000 in the milliseconds of the
    // timestamp.
    EXPECT_EQ(events[1].timestamp, builtAt + 2000);
    EXPECT_NE(events[0].replay_id, events[1].replay_id);
    EXPECT_EQ(events[0].data.at("level"), "3");
    EXPECT_EQ(events[2].data.at("session_id"), std::to_string(session));
    EXPECT_EQ(events[2].data.at("session_start_time"),
              std::to_string(OmnaraAnalyticsController::CurrentSession()->SessionStartTime));
}

TEST_F(OmnaraAnalyticsTest, EveryEventCarriesThePredefinedPairsAndAGamePairOfTheSameNameWins) {
    LogIn();
    controller.Init();
    // The connected wallet and the NFT's owner get different addresses, so that a mix-up of
    // scholar_address and owner_address would fail the test.
    OmnaraController::SetConnectedWalletAddress("0x00000000000000000000000000000000000c0ffe");
    auto nft = std::make_shared<NftData>();
    nft->NftId = "7";
    nft->OwnerAddress = "0x00000000000000000000000000000000000beef1";
    nft->SetRewardable(true);
    OmnaraController::WalletData().SetSelectedNftData(nft);
    OmnaraAnalyticsController::SendLevelStartedEvent({{"level", "4"}});
    // Read after the level start, because that call replaces the level record and with it the
    // replay id.
    const std::string replayId = OmnaraAnalyticsController::GetLevelData().ReplayId;
    // Uses the name of a predefined pair on purpose, to provoke the clash checked below.
    OmnaraAnalyticsController::SendCustomEvent("Tip", {{"play_time", "42"}});
    // Goes through the event rather than the send operation, so it also checks the subscription
    // made in Init.
    OmnaraController::WalletConnectedToPolygon.Invoke("0x00000000000000000000000000000000000c0ffe");
    const auto events = TrackedAtLeast(4);
    ASSERT_EQ(Names(events),
              (std::vector<std::string>{"SDKSession_Start", "Level_Start", "Tip", "Wallet_Connected"}));
    const auto& start = events[1].data;
    EXPECT_EQ(start.at("owner_address"), "0x00000000000000000000000000000000000beef1");
    EXPECT_EQ(start.at("scholar_address"), "0x00000000000000000000000000000000000c0ffe");
    EXPECT_EQ(start.at("selected_nft_id"), "7");
    EXPECT_EQ(start.at("nft_rewardable"), "True");
    EXPECT_EQ(start.at("nft_token_address"), "0x5a1f0e2d3c4b5a69788796a5b4c3d2e1f0a1b2c3");
    EXPECT_EQ(start.at("level_replay_id"), replayId);
    // The game's own level pair plus eight predefined ones. Adding or dropping a predefined pair
    // changes this number.
    EXPECT_EQ(start.size(), 9u);
    EXPECT_EQ(events[2].data.at("play_time"), "42");
    EXPECT_TRUE(log.Contains("key:play_time already exist with the value:"));
    // The address is expected only as the predefined scholar_address, with no pair of its own.
    EXPECT_EQ(events[3].data.count("wallet_address"), 0u);
    EXPECT_EQ(events[3].data.at("scholar_address"), "0x00000000000000000000000000000000000c0ffe");
}

TEST_F(OmnaraAnalyticsTest, PauseAndContinueAreSentOnceWhoeverComesFirstAndAdTimeIsNoLevelTime) {
    LogIn();
    controller.Init();
    OmnaraAnalyticsController::SendLevelStartedEvent({});
    std::this_thread::sleep_for(60ms);
    // Moves the session's clock but not the level watch: if these 5 seconds counted as level time,
    // the upper bound below would fail.
    clock.Advance(5s);
    OmnaraAnalyticsController::SendSessionPausedEvent();  // an advertisement starts
    // The second pause request in a row finds the session paused already, so it is logged and not
    // sent.
    controller.OnApplicationPause(true);
    std::this_thread::sleep_for(400ms);
    // The application comes back first and its request continues the session. The later one from
    // the advertisement finds nothing paused and is only logged.
    controller.OnApplicationPause(false);
    OmnaraAnalyticsController::SendSessionContinuedEvent();  // the advertisement ends
    std::this_thread::sleep_for(60ms);
    OmnaraAnalyticsController::SendLevelCompletedEvent({});
    const auto events = TrackedAtLeast(5);
    ASSERT_EQ(Names(events), (std::vector<std::string>{"SDKSession_Start", "Level_Start", "SDKSession_Pause",
                                                       "SDKSession_Continue", "Level_Completed"}));
    // Only the 5 advanced seconds count. The real 60 ms sleep before them leaves the session's
    // clock alone.
    EXPECT_EQ(events[2].data.at("session_length"), "5000");
    EXPECT_EQ(log.Count("[AnalyticsController] Current Session Is Already Paused, Cannot Send Pause Event"),
              1);
    EXPECT_EQ(log.Count("[AnalyticsController] Current Session Is NOT Paused, Cannot Send Continue Event"),
              1);
    const long levelTime = std::stol(events[4].data.at("level_play_time"));
    // Two sleeps of 60 ms lie inside the level, which makes at least 120. With the 400 ms pause
    // included it would be at least 520, beyond the upper bound.
    EXPECT_GE(levelTime, 120);
    EXPECT_LT(levelTime, 400) << "the time of the advertisement is no level time";
}

TEST_F(OmnaraAnalyticsTest, ALaterLoginChangesTheSessionWithoutAnEvent) {
    LogIn();
    controller.Init();
    // The login in LogIn came before Init subscribed, so this is still the session that Init
    // created.
    const std::int64_t first = OmnaraAnalyticsController::CurrentSession()->Id;
    clock.Advance(10s);
    // Raises the login event directly, which reaches the controller's listener without a second
    // round trip to the service.
    OvoPlatformController::OstraPlatformLoggedIn.Invoke();
    const std::int64_t second = OmnaraAnalyticsController::CurrentSession()->Id;
    EXPECT_NE(second, first);
    OmnaraAnalyticsController::SendSessionEndedEvent();
    const auto events = TrackedAtLeast(2);
    EXPECT_EQ(Names(events), (std::vector<std::string>{"SDKSession_Start", "SDKSession_End"}));
    EXPECT_EQ(events[1].data.at("session_id"), std::to_string(second));
    // The new session began at the current clock time, so its length is 0. Had the first session
    // been kept, the 10 advanced seconds would give 10000.
    EXPECT_EQ(events[1].data.at("session_length"), "0");
    EXPECT_EQ(events[1].gameSessionID, second);
}

TEST_F(OmnaraAnalyticsTest, AFailedBatchComesBackWithItsReplayIds) {
    LogIn();
    // Set before Init, so that the session start already falls into the failing calls along with
    // the custom event.
    peer.Endpoint().OnHttp("trackEvents", {.status = 500, .body = "down"});
    controller.Init();
    OmnaraAnalyticsController::SendCustomEvent("Lost_Once", {});
    ASSERT_TRUE(
        Pump([&] { return log.Contains("[OmnaraSelfQA] Analytic event/s Request Failed with Status:"); }));
    const auto queued = OstraAnalytic::Queued();
    // At least the session start and Lost_Once must be back in the queue after the failure.
    ASSERT_GE(queued.size(), 2u);
    std::vector<std::string> replayIds;
    for (const auto& event : queued) {
        replayIds.push_back(event.replay_id.Value());
    }
    // Scripts the service afresh so that trackEvents succeeds again, then notes the call count so
    // that the failed calls are left out of the search below.
    peers::ScriptWeb3Service(peer.Endpoint());
    const std::size_t failedCalls = peer.Endpoint().Calls().size();
    OmnaraAnalyticsController::SendCustomEvent("After", {});
    ASSERT_TRUE(Pump([&] {
        const auto calls = peer.Endpoint().Calls();
        for (std::size_t i = failedCalls; i < calls.size(); ++i) {
            // One call must hold the returned events and the new one together: with 2 queued
            // events, a batch of at least 3.
            if (calls[i].name == "trackEvents" && EventsOf(calls[i]).size() >= queued.size() + 1) {
                return true;
            }
        }
        return false;
    }));
    const auto calls = peer.Endpoint().Calls();
    std::vector<std::string> sent;
    for (std::size_t i = failedCalls; i < calls.size(); ++i) {
        if (calls[i].name == "trackEvents") {
            for (const auto& event : EventsOf(calls[i])) {
                sent.push_back(event.replay_id);
            }
        }
    }
    for (const std::string& id : replayIds) {
        // Looks each id up instead of comparing whole lists, because the calls also carry the id
        // of the new event.
        EXPECT_NE(std::find(sent.begin(), sent.end(), id), sent.end()) << id;
    }
}

// The banner moves and the top-side widget's switch, from before the login to after it. One test:
// the class collects its elements once per process, at its first use.
TEST_F(OmnaraAnalyticsTest, BannerCallsAreHeldUntilTheSdkStartsAndTheWidgetSwitchWaitsForTheTransport) {
    engine::World& world = engine.GetWorld();
    // Builds an object with a child container at (12, 3) and returns the container. The 3 differs
    // from both a reset (0) and a banner height (150), so an untouched element can be told apart,
    // and the 12 shows whether x is kept.
    const auto element = [&](const char* name) {
        engine::GameObject& object = world.CreateObject(name);
        auto& container = world.CreateObject(std::string(name) + "Container", &object)
                              .AddComponent<engine::RectTransform>();
        container.SetAnchoredPosition({12.0f, 3.0f});
        object.AddComponent<MoveForBannerBehaviour>()._containerRectTransform = container;
        return &container;
    };
    engine::RectTransform* panel = element("Panel");
    engine::RectTransform* toast = element("Toast");
    engine::GameObject& hidden = world.CreateObject("Hidden");
    hidden.AddComponent<MoveForBannerBehaviour>();  // no container: skipped silently
    hidden.SetActive(false);
    std::vector<bool> switches;
    // This call is the first use of the widget class, so the elements are collected here. Panel
    // and Toast exist by now; Late is made just after and is missed.
    const engine::EventToken listener =
        OmnaraWidget::ChangeTopSideWidgetStatus().Add([&](bool enabled) { switches.push_back(enabled); });
    engine::RectTransform* late = element("Late");

    OmnaraWidget::EnableTopSideWidget();
    EXPECT_TRUE(switches.empty());
    EXPECT_TRUE(log.Contains("[OmnaraSDK]|[OmnaraWidget] Ostra Platform not initialized yet."));
    // Two calls are held in a row, with different outcomes, to show which of them survives until
    // initialisation.
    OmnaraWidget::AdjustHeightForBanner(150.0f);
    OmnaraWidget::ResetOmnaraUI();
    EXPECT_TRUE(log.Contains(
        "Omnara not initialized yet, holding AdjustHeightForBanner to run after initialization"));
    EXPECT_TRUE(
        log.Contains("Omnara not initialized yet, holding ResetOmnaraUI to run after initialization"));
    EXPECT_EQ(panel->AnchoredPosition().y, 3.0f) << "held, not applied";

    LogIn();
    // Completing the initialisation releases the held call. Had the height adjustment run last, y
    // would be 150 instead of 0.
    OmnaraController::CompleteInitialization();
    EXPECT_EQ(panel->AnchoredPosition().y, 0.0f) << "only the last held call runs: a reset";
    EXPECT_EQ(panel->AnchoredPosition().x, 12.0f);
    EXPECT_EQ(toast->AnchoredPosition().y, 0.0f);

    // Destroys an element that was already collected, and runs a frame before the next move, which
    // then has to cope with its absence.
    world.Destroy(toast->GetGameObject());
    engine.Step();
    OmnaraWidget::AdjustHeightForBanner(150.0f);
    EXPECT_EQ(panel->AnchoredPosition().y, 150.0f);
    EXPECT_EQ(late->AnchoredPosition().y, 3.0f) << "made after the first use, never moved";
    OmnaraWidget::DisableTopSideWidget();
    OmnaraWidget::EnableTopSideWidget();
    // The switch requested before the login is dropped rather than held; otherwise a true would
    // come before these two values.
    EXPECT_EQ(switches, (std::vector<bool>{false, true}));

    // With the platform disposed, the reset is held again, so the panel keeps the 150 of the last
    // applied move.
    OvoPlatformController::Dispose();
    OmnaraWidget::ResetOmnaraUI();
    EXPECT_EQ(panel->AnchoredPosition().y, 150.0f)
        << "held while the login is renewed, not replayed by itself";
    // The listener writes to a local vector by reference, so it must be removed before the test
    // returns.
    OmnaraWidget::ChangeTopSideWidgetStatus().Remove(listener);
}

}  // namespace
}  // namespace omnara

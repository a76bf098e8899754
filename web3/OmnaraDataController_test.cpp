/*
 * Drives the controller through its events against a scripted web3 peer and checks what reaches
 * the preferences, the NFT records and the static events. The fixture logs the platform in,
 * subscribes its listeners and then runs Init. A test scripts balances with Answers, fires an
 * event and lets Pump step the engine until the result shows. The script is shared with the peer's
 * handler and so sits behind a mutex, while the listeners fill plain vectors because their events
 * are raised on the main thread.
 */
#include "web3/OmnaraDataController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Service.h"
#include "engine/core/World.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/settings/Settings.h"
#include "peers/PlatformPeers.h"
#include "platform_clients/core/PlatformClientsSettings.h"
#include "platform_clients/testing/ThriftPeer.h"
#include "tests/peers/ThriftEndpoint.h"
#include "web3/ClickEventBehaviours.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/OmnaraCallsController.h"
#include "web3/OmnaraController.h"
#include "web3/OmnaraEvent.h"
#include "web3/OvoConfigs.h"
#include "web3/OvoLogger.h"
#include "web3/OvoPlatformController.h"

namespace omnara {
namespace {

namespace wire = OvoClient::wire;
using namespace std::chrono_literals;
using NftList = OmnaraDataController::NftList;

constexpr const char* Wallet = "0x00000000000000000000000000000000000c0ffe";

// The owner address is derived from the id: "7" belongs to "0xowner7".
std::shared_ptr<NftData> Nft(const std::string& id, const std::string& balance = "0") {
    auto nft = std::make_shared<NftData>();
    nft->NftId = id;
    nft->OwnerAddress = "0xowner" + id;
    nft->SetNftBalance(balance);
    return nft;
}

// The data store with the web3 platform logged in against the web3 service's peer, whose
// balances the tests set per NFT.
class OmnaraDataControllerTest : public ::testing::Test, public engine::EngineHarness {
protected:
    OmnaraDataControllerTest() {
        OvoLogger::EnableVerboseLogging();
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
        // The pass's waits, the reward delay and the hand-over of results go through
        // MainThreadDispatcher, so the world needs one before a test starts.
        engine.GetWorld().CreateObject("Omnara").AddComponent<MainThreadDispatcher>();
        peer.Endpoint().On<wire::Service_getTokenBalance_args, wire::Service_getTokenBalance_result>(
            "getTokenBalance",
            [this](const wire::Service_getTokenBalance_args& args) { return Balance(args); });
        loggedIn = OvoPlatformController::OstraPlatformLoggedIn.Add([this] { ++logins; });
        OvoPlatformController::Init();
        // The controller picks up the platform client once, in its Init, so the login has to be
        // through before that.
        EXPECT_TRUE(Pump([&] { return logins == 1; }));
        OmnaraController::SetConnectedWalletAddress(Wallet);
        completed = OmnaraDataController::AllNftDatasUpdateCompleted.Add(
            [this](const NftList& list) { passes.push_back(list); });
        updated = OmnaraDataController::NftDataUpdated.Add(
            [this](const std::shared_ptr<NftData>& nft) { updates.push_back(nft->NftId); });
        gone = OmnaraDataController::SelectedNftGone.Add([this] { ++goneEvents; });
        rewarded = OmnaraDataController::RewardsForLevelReceived.Add(
            [this](const std::string& balance, const std::string& earned) {
                rewards.push_back(balance + "/" + earned);
            });
        controller.Init();
    }
    ~OmnaraDataControllerTest() override {
        controller.Dispose();
        // These events are static and outlive the fixture; a listener left behind would be called
        // with a destroyed fixture in the next test.
        OmnaraDataController::AllNftDatasUpdateCompleted.Remove(completed);
        OmnaraDataController::NftDataUpdated.Remove(updated);
        OmnaraDataController::SelectedNftGone.Remove(gone);
        OmnaraDataController::RewardsForLevelReceived.Remove(rewarded);
        OvoPlatformController::OstraPlatformLoggedIn.Remove(loggedIn);
        OvoPlatformController::Dispose();
        // The wallet and the selection are static too and would carry over into the next test.
        OmnaraController::ClearSelectedNftData();
        OmnaraController::SetConnectedWalletAddress("");
    }

    // The balance the peer answers for the NFT: the next scripted answer, else its last one. A
    // code answers that service error instead; each answer takes 20 ms, or its own delay.
    struct Answer {
        std::string tokens;
        int errorCode = 0;
        std::chrono::milliseconds delay{20};
    };
    wire::Service_getTokenBalance_result Balance(const wire::Service_getTokenBalance_args& args) {
        const int now = ++atOnce;
        int most = mostAtOnce.load();
        // Raises the peak without losing a higher value from an overlapping call: a failed
        // exchange reloads most, and the loop ends once most is at least now.
        while (now > most && !mostAtOnce.compare_exchange_weak(most, now)) {
        }
        Answer answer{"0"};
        {
            std::lock_guard lock(mutex);
            auto& queue = answers[args.nftID];
            if (!queue.empty()) {
                answer = queue.front();
                // The last answer stays in the queue and is repeated, so one scripted answer
                // serves any number of calls. An unscripted NFT gets "0".
                if (queue.size() > 1) {
                    queue.erase(queue.begin());
                }
            }
        }
        // Slept outside the lock, so that overlapping calls would really overlap and show in
        // mostAtOnce.
        std::this_thread::sleep_for(answer.delay);
        --atOnce;
        wire::Service_getTokenBalance_result result;
        if (answer.errorCode != 0) {
            result.error.__set_code(answer.errorCode);
            result.error.__set_msg("refused");
            // The setters mark just the inner fields; without this flag the result would go out
            // with neither an error nor a success.
            result.__isset.error = true;
            return result;
        }
        result.success.__set_nftID(args.nftID);
        result.success.__set_tokens(answer.tokens);
        result.__isset.success = true;
        return result;
    }
    void Answers(const std::string& nftId, std::vector<Answer> scripted) {
        std::lock_guard lock(mutex);
        answers[nftId] = std::move(scripted);
    }
    // Frames paced to the wall clock: the pass's budget is counted in frames of real time.
    bool Pump(const std::function<bool()>& done, std::chrono::seconds limit = 30s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            engine.Step();
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }
    // Keeps the balance and window calls in the order the peer received them, as "balance 7", and
    // skips others such as those of the login.
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const auto& call : peer.Endpoint().Calls()) {
            if (call.name == "getTokenBalance") {
                calls.push_back("balance " + call.ReadArgs<wire::Service_getTokenBalance_args>().nftID);
            } else if (call.name == "getRewardingWindow") {
                calls.push_back("window " + call.ReadArgs<wire::Service_getRewardingWindow_args>().nftID);
            }
        }
        return calls;
    }
    // Goes through WalletData so that its property events reach the controller, which then stores
    // the NFT id and the owner address.
    void Select(const std::shared_ptr<NftData>& nft) {
        OmnaraController::WalletData().SetSelectedNftData(nft);
    }

    // Declared before the controller and so destroyed after it.
    platform_clients::testing::ThriftPeer peer;
    OmnaraDataController controller;
    std::mutex mutex;
    std::map<std::string, std::vector<Answer>> answers;
    std::atomic<int> atOnce{0};
    std::atomic<int> mostAtOnce{0};
    std::atomic<int> logins{0};
    std::vector<NftList> passes;
    std::vector<std::string> updates;
    std::vector<std::string> rewards;
    int goneEvents = 0;
    engine::EventToken loggedIn;
    engine::EventToken completed;
    engine::EventToken updated;
    engine::EventToken gone;
    engine::EventToken rewarded;
};

TEST_F(OmnaraDataControllerTest, TheSessionKeysFollowTheWalletAndTheSelection) {
    using C = OmnaraDataController;
    auto& store = preferences;
    EXPECT_FALSE(C::HasWalletAddress());
    EXPECT_EQ(C::GetWalletAddress(), "");
    OmnaraController::WalletConnectedToPolygon.Invoke(Wallet);
    EXPECT_EQ(store.GetString(C::KEY_WALLET_ADDRESS), Wallet);
    Select(Nft("7"));
    EXPECT_EQ(C::GetSelectedNftId(), "7");
    EXPECT_EQ(C::GetOwnerAddress(), "0xowner7");
    OmnaraController::WalletDisconnected.Invoke(Wallet);
    EXPECT_FALSE(C::HasWalletAddress());
    EXPECT_FALSE(C::HasSelectedNft());
    EXPECT_TRUE(C::HasOwnerAddress()) << "the owner stays";
    C::SaveNftId("");
    EXPECT_TRUE(C::HasSelectedNft()) << "an empty text counts as stored";
}

TEST_F(OmnaraDataControllerTest, ThePassAsksOneNftAtATimeAndAnnouncesTheCompletedList) {
    Answers("7", {{"12.5"}});
    Answers("12", {{"3"}});
    Answers("21", {{""}});
    OmnaraDataController::SaveNftId("12");
    OmnaraCallsController::NftDatasRefreshed.Invoke({Nft("7"), Nft("12"), Nft("21")});
    ASSERT_TRUE(Pump([&] { return !passes.empty(); }));

    // The order shows that the next balance is not asked for until the window of the NFT before it
    // has been answered.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"balance 7", "window 7", "balance 12", "window 12",
                                                 "balance 21", "window 21"}));
    EXPECT_EQ(mostAtOnce.load(), 1);
    ASSERT_EQ(passes.size(), 1u);
    ASSERT_EQ(passes[0].size(), 3u);
    EXPECT_EQ(passes[0][0]->NftBalance(), "12.5");
    EXPECT_EQ(passes[0][2]->NftBalance(), "0") << "an empty balance reads 0";
    EXPECT_EQ(passes[0][1]->RemainingRewardWindow(), 60);
    EXPECT_TRUE(passes[0][1]->Rewardable());
    EXPECT_EQ(goneEvents, 0);
    // The update events are queued on their own, so the last one may come a little after the
    // completion event.
    ASSERT_TRUE(Pump([&] { return updates.size() == 3; }));
    EXPECT_EQ(updates, (std::vector<std::string>{"7", "12", "21"}));

    // Opening the selection panel asks again for the same records; a selection not listed goes.
    OmnaraDataController::SaveNftId("99");
    NftSelectionPanelBehaviour::NftSelectionPanelClicked.Invoke();
    ASSERT_TRUE(Pump([&] { return passes.size() == 2; }));
    // Compares pointers: the second pass works on the same records, not on copies.
    EXPECT_EQ(passes[1][0], passes[0][0]);
    EXPECT_EQ(goneEvents, 1);
}

TEST_F(OmnaraDataControllerTest, AFinalFailureSpendsThePassBudgetAndTheLaterNftsStillGetTheirBalance) {
    // Code 3 arrives as FailedInvalidData, which is final. The balance answer is not called, no
    // window is requested, and _requestCompleted stays unset until the 500 checks are spent.
    Answers("7", {{"", 3}});
    Answers("12", {{"4"}});
    OmnaraCallsController::NftDatasRefreshed.Invoke({Nft("7"), Nft("12")});
    int frames = 0;
    ASSERT_TRUE(Pump([&] {
        // Pump tests the condition once per frame, so this counts frames.
        ++frames;
        return !passes.empty();
    }));
    EXPECT_GE(frames, OmnaraDataController::MaxBalanceChecks)
        << "the pass waited out its budget on the first";
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "Token Balance Request Failed With Status:FailedInvalidData"));
    EXPECT_EQ(passes[0][0]->NftBalance(), "0");
    // Pumped rather than checked at once: the pass ended just after asking for "12", and the
    // answer fills the record already in the announced list.
    ASSERT_TRUE(Pump([&] { return passes[0][1]->NftBalance() == "4"; }));
}

TEST_F(OmnaraDataControllerTest, ACompletedLevelShowsTheEarnedTokensAfterFiveSecondsOfRealTime) {
    Answers("7", {{"12.5"}});
    Select(Nft("7", "10"));
    // With game time stopped, the delay can run out in real time alone.
    engine.Clock().SetTimeScale(0.0f);
    OmnaraEvent::LevelCompleted.Invoke(3);
    // 5 s at 0.01 s a frame is 500 frames; the loop stops two short, after 498.
    const int frames = static_cast<int>(OmnaraDataController::RewardCheckDelaySeconds / 0.01f);
    for (int i = 0; i < frames - 2; ++i) {
        engine.Step();
    }
    EXPECT_TRUE(Calls().empty()) << "asked before the 5 s";
    ASSERT_TRUE(Pump([&] { return !rewards.empty(); }));
    EXPECT_EQ(rewards, std::vector<std::string>{"12.50/2.50"});
    EXPECT_EQ(OmnaraController::WalletData().SelectedNftData()->NftBalance(), "12.5");

    // The same balance again, or a form of it, earns nothing new or zero.
    OmnaraEvent::LevelCompleted.Invoke(4);
    // The level path asks for no window, so two calls mean two balance requests. The second brings
    // "12.5" again, equal as text, and raises no event.
    ASSERT_TRUE(Pump([&] { return Calls().size() == 2; }));
    Answers("7", {{"12.50"}});
    OmnaraEvent::LevelCompleted.Invoke(5);
    ASSERT_TRUE(Pump([&] { return rewards.size() == 2; }));
    // "12.50" differs from the stored "12.5" as text but not as a number, so the event comes with
    // nothing earned.
    EXPECT_EQ(rewards[1], "12.50/0.00");
}

TEST_F(OmnaraDataControllerTest, ABalanceAttemptTheClientSendsAgainStillShowsTheReward) {
    // An unknown failure first, then the answer: the client sends the request again.
    Answers("7", {{"", 99}, {"25"}});
    Select(Nft("7", "20"));
    // The FailedUnknown result leaves the registration waiting, so the second answer still reaches
    // it: 25 less the old 20 is 5.
    OmnaraEvent::LevelCompleted.Invoke(3);
    ASSERT_TRUE(Pump([&] { return !rewards.empty(); }));
    EXPECT_EQ(rewards, std::vector<std::string>{"25.00/5.00"});
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "Token Balance Request Failed With Status:FailedUnknown"));
}

TEST_F(OmnaraDataControllerTest, AResultForAnotherNftLeavesTheRewardCheckWaitingForItsOwn) {
    Answers("7", {{"30"}});
    // Its result comes only after the reward check has asked.
    Answers("12", {{"8", 0, 400ms}});
    Select(Nft("7", "29.5"));
    OmnaraEvent::LevelCompleted.Invoke(3);
    // A pass for another NFT asks just before the reward check.
    for (int i = 0; i < 495; ++i) {
        engine.Step();
    }
    OmnaraCallsController::NftDatasRefreshed.Invoke({Nft("12")});
    ASSERT_TRUE(Pump([&] { return !rewards.empty() && !passes.empty(); }));
    EXPECT_EQ(rewards, std::vector<std::string>{"30.00/0.50"});
    EXPECT_EQ(passes[0][0]->NftBalance(), "8");
}

// The SDK's client can go before this controller: a root disposed before it initialised its
// controllers leaves their end to their destructors. The controller lets go of the client as
// it is disposed, with a balance still waiting on it; later requests find no client and the
// controller's own dispose comes safely after.
TEST_F(OmnaraDataControllerTest, AClientDisposedBeforeTheControllerIsLetGoAndNeverUsedAfter) {
    Answers("7", {{"12.5", 0, 300ms}});
    Select(Nft("7", "10"));
    OmnaraCallsController::NftDatasRefreshed.Invoke({Nft("7")});
    OvoPlatformController::Dispose();
    // Called directly to skip the 5 s delay; the client pointer is already null by now.
    controller.GetTokenBalancesForReward();
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error,
                     "Token Balance Request Failed With Status:ReadyToSend (no web3 platform client)"));
    controller.Dispose();
    // Gives the pass's queued check a chance to run; it finds _alive cleared and does nothing.
    engine.StepFrames(5);
    EXPECT_TRUE(rewards.empty());
}

}  // namespace
}  // namespace omnara

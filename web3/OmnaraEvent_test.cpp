/*
 * Checks what OmnaraEvent hands to the analytics sinks, using the events queued in OstraAnalytic
 * before the SDK has initialised. The fixture listens to LevelCompleted and records both the
 * levels raised and whether the matching event was queued by then. Play state, the selected NFT
 * and the event's listeners are static and outlive a test, so the fixture's destructor resets
 * them.
 */
#include "web3/OmnaraEvent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/testing/EngineHarness.h"
#include "web3/OmnaraAnalyticsController.h"
#include "web3/OmnaraController.h"
#include "web3/OstraAnalytic.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

using Custom = OmnaraEvent::CustomParameters;

// The game's calls before the SDK has initialised: the events wait in the sinks, where the web3
// sink's queue shows what each call handed over.
class OmnaraEventTest : public ::testing::Test, public engine::EngineHarness {
protected:
    OmnaraEventTest() {
        OvoLogger::EnableVerboseLogging();
        completed = OmnaraEvent::LevelCompleted.Add([this](int level) {
            raised.push_back(level);
            // Looks at the queue from inside the callback, the one moment that shows whether the
            // send came before the raise.
            const auto queued = OstraAnalytic::Queued();
            handedOverFirst = !queued.empty() && queued.back().name.Value() == "Level_Completed";
        });
    }
    // The listener captures this fixture, so it must be removed before the fixture goes; a later
    // raise would otherwise call into a destroyed object.
    ~OmnaraEventTest() override {
        OmnaraEvent::LevelCompleted.Remove(completed);
        OmnaraAnalyticsController::GetPlayData().EndPlaying();
        OmnaraController::ClearSelectedNftData();
    }

    // Gives the first count pairs in their stored order, or fewer if the event has fewer.
    // Comparing just the front leaves out pairs that the SDK adds after the game's own.
    static std::vector<std::pair<std::string, std::string>> GamePairs(
        const platform_clients::AnalyticsEvent& event, std::size_t count) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& pair : event.data.Value()) {
            if (pairs.size() < count) {
                pairs.push_back(pair);
            }
        }
        return pairs;
    }
    // Needs at least one queued event, since back() on an empty queue is undefined.
    static platform_clients::AnalyticsEvent Last() { return OstraAnalytic::Queued().back(); }

    engine::EventToken completed;
    std::vector<int> raised;
    bool handedOverFirst = false;
};

TEST_F(OmnaraEventTest, EachCallHandsOverItsBuiltInPairsThenTheGamesInOrder) {
    EXPECT_FALSE(OmnaraEvent::OnLevelStarted(5, 120));
    EXPECT_EQ(Last().name.Value(), "Level_Start");
    // The third pair, owner_address, is not the game's: it follows directly after the built-in
    // ones and is empty while no wallet is connected.
    EXPECT_EQ(GamePairs(Last(), 3), (std::vector<std::pair<std::string, std::string>>{
                                        {"level", "5"}, {"score", "120"}, {"owner_address", ""}}));
    EXPECT_TRUE(OmnaraAnalyticsController::GetPlayData().IsPlaying());

    EXPECT_FALSE(OmnaraEvent::OnLevelFailed(5, 0.5f, Custom{{"life_count", "4"}, {"gold", "120"}}));
    EXPECT_EQ(GamePairs(Last(), 4),
              (std::vector<std::pair<std::string, std::string>>{
                  {"level", "5"}, {"progression", "0.5"}, {"life_count", "4"}, {"gold", "120"}}));
    // A failed level ends the play that OnLevelStarted began.
    EXPECT_FALSE(OmnaraAnalyticsController::GetPlayData().IsPlaying());

    // An empty list is accepted here, unlike the missing list in the next test.
    EXPECT_FALSE(OmnaraEvent::SendCustomEvent("level_failed_custom", Custom{}));
    EXPECT_EQ(Last().name.Value(), "level_failed_custom");
    EXPECT_EQ(Last().data.Value().Find("level"), nullptr) << "a custom event adds no built-in pairs";

    EXPECT_FALSE(OmnaraEvent::OnLevelCompleted(6, 130));
    EXPECT_TRUE(raised.empty()) << "no NFT is selected";
    // The same call is made with and without a selected NFT, so the selection alone decides
    // whether LevelCompleted is raised. The value raised is the level id 7, not the NFT's id "7".
    auto nft = std::make_shared<NftData>();
    nft->NftId = "7";
    OmnaraController::WalletData().SetSelectedNftData(nft);
    EXPECT_FALSE(OmnaraEvent::OnLevelCompleted(7, 140));
    EXPECT_EQ(raised, std::vector<int>{7});
    EXPECT_TRUE(handedOverFirst) << "the event reaches the sinks before LevelCompleted is raised";

    // Covers the rounding to seven digits: 1234567.8f is stored as 1234567.75 and comes out as
    // "1234568". Whole numbers get no trailing point or zeros.
    for (const auto& [ratio, text] : std::vector<std::pair<float, std::string>>{{1.0f, "1"},
                                                                                {0.25f, "0.25"},
                                                                                {1.0f / 3.0f, "0.3333333"},
                                                                                {1234567.8f, "1234568"},
                                                                                {0.0f, "0"}}) {
        EXPECT_EQ(OmnaraEvent::RatioText(ratio), text);
    }
}

TEST_F(OmnaraEventTest, AnInvalidCustomListSendsNothingAndChangesNothing) {
    // An NFT is selected so that an empty raised list at the end proves the refusals held the
    // event back, and not the lack of a selection.
    auto nft = std::make_shared<NftData>();
    nft->NftId = "7";
    OmnaraController::WalletData().SetSelectedNftData(nft);
    // Starts a level first, which gives the refused calls a play state and a replay id that they
    // could disturb.
    EXPECT_FALSE(OmnaraEvent::OnLevelStarted(3, 10));
    const std::size_t queued = OstraAnalytic::Queued().size();
    const std::string replayId = OmnaraAnalyticsController::GetLevelData().ReplayId;
    const struct {
        const char* what;
        std::function<OmnaraEvent::Refusal()> call;
    } cases[] = {
        {"a built-in name",
         [] {
             return OmnaraEvent::OnLevelCompleted(3, 10, Custom{{"score", "9"}});
         }},
        {"a repeated name",
         [] {
             return OmnaraEvent::OnLevelCompleted(3, 10, Custom{{"gold", "1"}, {"gold", "2"}});
         }},
        {"an empty name",
         [] {
             return OmnaraEvent::OnLevelFailed(3, 1.0f, Custom{{"", "1"}});
         }},
        {"progression given",
         [] {
             return OmnaraEvent::OnLevelFailed(3, 1.0f, Custom{{"progression", "1"}});
         }},
        {"a level start's level",
         [] {
             return OmnaraEvent::OnLevelStarted(4, 10, Custom{{"level", "4"}});
         }},
        {"no list", [] { return OmnaraEvent::SendCustomEvent("level_passed_custom", std::nullopt); }},
        {"a repeated custom name",
         [] {
             // Both pairs are identical, which shows that the name alone makes a repeat.
             return OmnaraEvent::SendCustomEvent("level_passed_custom", Custom{{"a", "1"}, {"a", "1"}});
         }},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count below belongs to this call only.
        log.Clear();
        const OmnaraEvent::Refusal refusal = c.call();
        ASSERT_TRUE(refusal.has_value()) << c.what;
        EXPECT_FALSE(refusal->empty());
        EXPECT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_EQ(OstraAnalytic::Queued().size(), queued) << c.what;
        // A completed or failed level that got through would have ended the play, and a level
        // start could have changed the replay id.
        EXPECT_TRUE(OmnaraAnalyticsController::GetPlayData().IsPlaying()) << c.what;
        EXPECT_EQ(OmnaraAnalyticsController::GetLevelData().ReplayId, replayId) << c.what;
    }
    EXPECT_TRUE(raised.empty());
}

TEST_F(OmnaraEventTest, AdvertisementsBeforeTheSessionOnlyMoveTheWatches) {
    EXPECT_FALSE(OmnaraEvent::OnLevelStarted(1, 0));
    const std::size_t queued = OstraAnalytic::Queued().size();
    OmnaraEvent::OnAdStarted();
    // The playtime is read after the pause and again 30 ms later; equal values mean the level's
    // watch stands still during the advertisement.
    const std::int64_t paused = OmnaraAnalyticsController::GetPlayData().LevelPlaytime();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(OmnaraAnalyticsController::GetPlayData().LevelPlaytime(), paused);
    OmnaraEvent::OnAdEnded();
    EXPECT_EQ(OstraAnalytic::Queued().size(), queued) << "no session yet, no session event";
}

}  // namespace
}  // namespace omnara

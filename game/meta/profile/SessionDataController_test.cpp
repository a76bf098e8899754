/*
 * Runs the controller inside an engine instance, with a fake identifier source in place of the
 * platform's. The tests step the engine by hand: the first step runs Start, and a reply posted to
 * the main thread during it is delivered in the next. They cover the read-once amounts, the reset
 * done by Start, and how identifier and error text decide what is stored and logged.
 */
#include "game/meta/profile/SessionDataController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Engine.h"

namespace quendle {
namespace {

using Session = SessionDataController;

class SessionDataControllerTest : public ::testing::Test {
protected:
    // The source is a static that outlives the fixture, and the one set by PhoneAnswers captures
    // this, so it is emptied here before that pointer goes stale.
    ~SessionDataControllerTest() override { Session::SetAdvertisingIdentifierSource({}); }

    // Stands in for the phone's advertising-identifier service: it answers in a later frame on
    // the main thread, with the identifier or with the service's error text.
    void PhoneAnswers(const std::string& advertisingId, const std::string& errorMsg) {
        // Both strings are captured by value, since the source runs only when a controller starts,
        // after this call has returned.
        Session::SetAdvertisingIdentifierSource(
            [this, advertisingId, errorMsg](Session::IdentifierAnswer answer) {
                ++identifierRequests;
                // Posting instead of answering directly gives the test a moment when the request
                // is made but AdId is still empty.
                engine.MainThread().Post(
                    [answer, advertisingId, errorMsg] { answer(advertisingId, true, errorMsg); });
            });
    }

    Session& AddController() { return engine.GetWorld().CreateObject("Controllers").AddComponent<Session>(); }

    // Declared before engine, so it exists while the engine is built and until the engine is
    // destroyed.
    engine::LogCapture log;
    engine::Engine engine;
    int identifierRequests = 0;
};

TEST_F(SessionDataControllerTest, EachBrickAmountIsReadOnceAndLeavesTheOtherAlone) {
    struct ReadOnce {
        const char* name;
        int (Session::*read)();
        void (Session::*set)(int);
    };
    const ReadOnce amounts[] = {
        {"quest", &Session::LastBrickDestroyAmountQuest, &Session::SetLastBrickDestroyAmountQuest},
        {"tournament", &Session::LastBrickDestroyAmountTournament,
         &Session::SetLastBrickDestroyAmountTournament},
    };
    Session& session = AddController();
    for (int i = 0; i < 2; ++i) {
        const ReadOnce& read = amounts[i];
        // Picks the other row, 1 for i = 0 and 0 for i = 1, so each amount takes both roles.
        const ReadOnce& other = amounts[1 - i];
        SCOPED_TRACE(read.name);
        (session.*read.set)(37);
        (session.*other.set)(12);
        EXPECT_EQ((session.*read.read)(), 37);
        EXPECT_EQ((session.*read.read)(), 0);
        // Still 12 after two reads of the first amount, so clearing one does not touch the other.
        EXPECT_EQ((session.*other.read)(), 12);
    }
}

TEST_F(SessionDataControllerTest, StartSetsEveryValueToItsInitialOneWhateverWasWrittenBefore) {
    // One row per value: change writes something other than the initial value, and read turns the
    // value into an int, so that flags, the tier and the presence of AdId fit one comparison.
    struct Value {
        const char* name;
        std::function<void(Session&)> change;
        std::function<int(Session&)> read;
        int initial;
    };
    const std::vector<Value> values = {
        {"LastBrickDestroyAmountQuest", [](Session& s) { s.SetLastBrickDestroyAmountQuest(9); },
         [](Session& s) { return s.LastBrickDestroyAmountQuest(); }, 0},
        {"LastBrickDestroyAmountTournament", [](Session& s) { s.SetLastBrickDestroyAmountTournament(9); },
         [](Session& s) { return s.LastBrickDestroyAmountTournament(); }, 0},
        {"AdId set", [](Session& s) { s.SetAdId("stale-id"); },
         [](Session& s) { return int(s.AdId().has_value()); }, 0},
        {"MapSelectedLevel", [](Session& s) { s.SetMapSelectedLevel(14); },
         [](Session& s) { return s.MapSelectedLevel(); }, 1},
        {"MainMenuShowAmount", [](Session& s) { s.SetMainMenuShowAmount(3); },
         [](Session& s) { return s.MainMenuShowAmount(); }, 0},
        {"GamePlayAmount", [](Session& s) { s.SetGamePlayAmount(4); },
         [](Session& s) { return s.GamePlayAmount(); }, 0},
        {"WarningUnlimitedRewarded", [](Session& s) { s.SetWarningUnlimitedRewarded(23); },
         [](Session& s) { return s.WarningUnlimitedRewarded(); }, 0},
        {"ShouldLeaderboardNicknamePopupShow",
         [](Session& s) { s.SetShouldLeaderboardNicknamePopupShow(false); },
         [](Session& s) { return int(s.ShouldLeaderboardNicknamePopupShow()); }, 1},
        {"ShouldTournamentNicknamePopupShow",
         [](Session& s) { s.SetShouldTournamentNicknamePopupShow(false); },
         [](Session& s) { return int(s.ShouldTournamentNicknamePopupShow()); }, 1},
        {"ShouldGuildNicknamePopupShow", [](Session& s) { s.SetShouldGuildNicknamePopupShow(false); },
         [](Session& s) { return int(s.ShouldGuildNicknamePopupShow()); }, 1},
        {"ShouldReturnMainMenuForChest", [](Session& s) { s.SetShouldReturnMainMenuForChest(true); },
         [](Session& s) { return int(s.ShouldReturnMainMenuForChest()); }, 0},
        {"ShouldLaserRushWarningShow", [](Session& s) { s.SetShouldLaserRushWarningShow(true); },
         [](Session& s) { return int(s.ShouldLaserRushWarningShow()); }, 0},
        {"CurrentLaserRushTier", [](Session& s) { s.SetCurrentLaserRushTier(LaserRushTiers::TwoLaser); },
         [](Session& s) { return int(s.CurrentLaserRushTier()); }, int(LaserRushTiers::NoLaser)},
    };
    // The phone never answers here, so nothing but Start touches the identifier.
    Session::SetAdvertisingIdentifierSource([](Session::IdentifierAnswer) {});
    Session& session = AddController();
    // The changes are made after the component is added but before the step in which Start runs;
    // otherwise the reset would have nothing to undo.
    for (const Value& value : values) {
        value.change(session);
    }
    engine.Step();
    for (const Value& value : values) {
        EXPECT_EQ(value.read(session), value.initial) << value.name;
    }
}

TEST_F(SessionDataControllerTest, TheIdentifierAnswerSetsAdIdOnlyWithoutAnErrorAndNeverLogsTheIdentifier) {
    struct Case {
        const char* name;
        std::string advertisingId;
        std::string errorMsg;
        std::optional<std::string> adId;
    };
    const std::string id = "6D92078A-8246-4BA4-AE5B-76104861E7DC";
    // The third case gives both texts: the error decides, so AdId must stay empty and the
    // identifier must still not reach the log.
    const Case cases[] = {
        {"identifier", id, "", id},
        {"error", "", "The operation couldn't be completed.", std::nullopt},
        {"error beside an identifier", id, "Tracking not authorized", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the counter live as long as the fixture, so each case starts them afresh.
        log.Clear();
        identifierRequests = 0;
        PhoneAnswers(c.advertisingId, c.errorMsg);
        Session& session = AddController();
        engine.Step();
        // Controllers from earlier cases are not removed, so a count of 1 also shows that they do
        // not ask again.
        EXPECT_EQ(identifierRequests, 1);
        EXPECT_FALSE(session.AdId().has_value());  // the answer is still on its way
        engine.Step();
        EXPECT_EQ(session.AdId(), c.adId);
        const std::vector<engine::LogCapture::Line> lines = log.Lines();
        // Matches the whole message; in the case without an error it looks for the bare prefix,
        // which must be absent.
        const bool failureLogged = std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
            return line.message == "IDFA could not be fetched -> " + c.errorMsg;
        });
        EXPECT_EQ(failureLogged, !c.errorMsg.empty());
        EXPECT_FALSE(log.Contains(id));
    }
}

}  // namespace
}  // namespace quendle

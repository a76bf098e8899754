/*
 * Drives the leaderboard client through its public calls and checks what reaches the callback, the
 * backend and the preferences store. A typical test scripts an answer for a path, asks, and pumps
 * the engine until the callback has counted up. The client starts with its offline switch off, so
 * tests about stored copies and save times turn it on first and move the fixture's clock to make a
 * copy fresh or stale. The two plain suites at the end call the static sort and save-time
 * functions without a backend.
 */
#include "game/social/RankingController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/RecordJson.h"
#include "game/meta/profile/MetaFixture.h"
#include "game/records/RankingData.h"
#include "game/social/RankingAnswers.h"

namespace quendle {
namespace {

using testing::AllAnswer;
using testing::Board;
using testing::MetaFixture;
using testing::Row;
using RankingMap = RankingController::RankingMap;
using RankingList = RankingController::RankingList;

// Reduces rows to their user ids, in list order, so one comparison checks both which rows are
// present and how they are sorted.
std::vector<std::string> Ids(const RankingList& list) {
    std::vector<std::string> ids;
    for (const auto& row : list) {
        ids.push_back(row.UserId);
    }
    return ids;
}

// The profile's controllers and the leaderboard client against the loopback backend.
class RankingControllerTest : public MetaFixture {
protected:
    // The client is added last, to the user controller's own object, once network and user are set
    // up. The engine step after it gives the new component a frame to start in before a test calls
    // it.
    RankingControllerTest() {
        BuildControllers();
        network->Init();
        user->InitUser({});
        ranking = &user->GetGameObject().AddComponent<RankingController>();
        engine.Step();
    }

    // What the latest callback passed, with a count of callbacks. The map points into the client's
    // cache, so it stays readable when the Answer is copied, and it shows later changes too.
    struct Answer {
        int calls = 0;
        RankingTypes type = RankingTypes::None;
        bool live = false;
        const RankingMap* map = nullptr;
    };

    // The returned callback writes through a reference, so the Answer has to outlive the request
    // it is used for.
    RankingController::MapDone Into(Answer& answer) {
        return [&answer](RankingTypes type, bool live, const RankingMap* map) {
            ++answer.calls;
            answer.type = type;
            answer.live = live;
            answer.map = map;
        };
    }

    // Asks for every leaderboard and waits for the answer.
    Answer GetAll() {
        Answer answer;
        ranking->GetAllRanking(RankingTypes::All, Into(answer));
        // Waits on the count rather than on the map, because a failed request also calls back,
        // with a null map.
        EXPECT_TRUE(Pump([&] { return answer.calls > 0; }));
        return answer;
    }

    // Counts over the whole test, not since the last call, so expected numbers add up from one
    // step to the next.
    std::size_t Sent(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }

    RankingController* ranking = nullptr;
};

TEST_F(RankingControllerTest, AnswersCarryTheProfilesCountryAndComeInRankOrderWithTiesInTheBackendsOrder) {
    // b2 and b1 share rank 2 and arrive in that order. Only a stable sort by rank gives a, b2, b1,
    // c; breaking ties by id would put b1 first.
    server.Script(
        "/app/getAllLeaderboards",
        Signed(AllAnswer({Board("global", {Row("c", 3), Row("a", 1), Row("b2", 2), Row("b1", 2)})})));
    // An empty country code goes out as "unknown", and "DE" goes out in lower case.
    for (const auto& [country, sent] :
         std::vector<std::pair<std::string, std::string>>{{"", "unknown"}, {"DE", "de"}}) {
        SCOPED_TRACE(country);
        user->SetCountryCode(country);
        const Answer answer = GetAll();
        const std::string body = server.Requests().back().body;
        // The salt is read back out of the body itself, so the comparison still pins everything
        // else: the field order, and that no further field is sent.
        EXPECT_EQ(body, R"({"salt":")" + SaltOf(body) + R"(","countryCode":")" + sent + R"("})");
        ASSERT_NE(answer.map, nullptr);
        EXPECT_TRUE(answer.live);
        EXPECT_EQ(answer.type, RankingTypes::All);
        EXPECT_EQ(Ids(answer.map->at("global")), (std::vector<std::string>{"a", "b2", "b1", "c"}));
    }
}

TEST_F(RankingControllerTest, ALaterAnswerReplacesListsInsideTheMapTheFirstCallerHolds) {
    server.Script("/app/getAllLeaderboards",
                  Signed(AllAnswer({Board("global", {Row("g1", 1)}), Board("local", {Row("l1", 1)})})));
    const RankingMap* held = GetAll().map;
    ASSERT_NE(held, nullptr);

    server.Script("/app/getAllLeaderboards",
                  Signed(AllAnswer({Board("global", {Row("g2", 1), Row("g3", 2)})})));
    const Answer second = GetAll();
    // The same address: the second answer is written into the map entry the first caller already
    // holds.
    EXPECT_EQ(second.map, held);
    EXPECT_EQ(Ids(held->at("global")), (std::vector<std::string>{"g2", "g3"}));
    // The second answer had no local list. Lists are replaced one type at a time, so the earlier
    // local list survives.
    EXPECT_EQ(Ids(held->at("local")), (std::vector<std::string>{"l1"}));
}

TEST_F(RankingControllerTest, ATypeTwiceKeepsTheLastListAndANamelessListIsSkippedWithALogLine) {
    server.Script("/app/getAllLeaderboards",
                  Signed(AllAnswer({Board("global", {Row("first", 1)}), Board("", {Row("nameless", 1)}),
                                    Board("global", {Row("last", 1)})})));
    const Answer answer = GetAll();
    ASSERT_NE(answer.map, nullptr);
    // Three lists arrive and one entry remains: the nameless one is dropped, and the second
    // "global" overwrites the first.
    EXPECT_EQ(answer.map->size(), 1u);
    EXPECT_EQ(Ids(answer.map->at("global")), (std::vector<std::string>{"last"}));
    EXPECT_EQ(log.Count("skipping a leaderboard without a type name"), 1);
}

TEST_F(RankingControllerTest, WithTheSwitchOffNothingIsStoredAndEveryCallAsks) {
    server.Script("/app/getAllLeaderboards", Signed(AllAnswer({Board("global", {Row("a", 1)})})));
    ASSERT_FALSE(ranking->ShouldWorkOffline());
    GetAll();
    // The first answer is already in memory here, yet with the switch off it is not used to spare
    // a request.
    GetAll();
    EXPECT_EQ(Sent("/app/getAllLeaderboards"), 2u);
    EXPECT_FALSE(store->HasKey("AllRanking_All"));
    EXPECT_FALSE(store->HasKey("AllRanking_LastShowTime_All"));
}

TEST_F(RankingControllerTest, WithTheSwitchOnBothKeysAreWrittenAndOnlyABackwardClockAnswersFromMemory) {
    ranking->SetShouldWorkOffline(true);
    server.Script("/app/getAllLeaderboards", Signed(AllAnswer({Board("global", {Row("a", 1)})})));
    const RankingMap* held = GetAll().map;
    // The fixture's clock: 23:30:00.000 UTC, one hour ahead locally.
    EXPECT_EQ(store->GetString("AllRanking_LastShowTime_All"), "2026-12-27 00:30:00");
    EXPECT_TRUE(engine::RecordJson::FromText<AllRankingData>(store->GetString("AllRanking_All")));

    // One millisecond is enough to make the copy stale. The stored text keeps whole seconds, so
    // 00:30:00.001 is already later than the saved 00:30:00 and the client asks again.
    clock.Advance(std::chrono::milliseconds(1));
    GetAll();
    EXPECT_EQ(Sent("/app/getAllLeaderboards"), 2u);

    // The second answer saved at 00:30:00 too; a clock set back a minute finds it fresh.
    clock.Advance(std::chrono::minutes(-1));
    Answer fromMemory;
    ranking->GetAllRanking(RankingTypes::All, Into(fromMemory));
    // There is no pump before this check: an answer from memory calls back before GetAllRanking
    // returns.
    EXPECT_EQ(fromMemory.calls, 1);
    // Nothing was received for this call; the flag is true because a readable stored copy exists.
    EXPECT_TRUE(fromMemory.live);
    EXPECT_EQ(fromMemory.map, held);
    EXPECT_EQ(Sent("/app/getAllLeaderboards"), 2u);
}

TEST_F(RankingControllerTest, TheGlobalAndLocalKindsAskTheirOwnPathAndKeepTheirOwnList) {
    ranking->SetShouldWorkOffline(true);
    // The shared start of both answers stops inside the leaderboardType value, and each script
    // below completes it with its own type and rows.
    const std::string one = R"({"salt":"1","serverReturnCode":0,"serverTimestamp":5,"leaderboardType":")";
    server.Script("/app/getGlobalLeaderboard",
                  Signed(one + R"(global","leaderboard":[)" + Row("g2", 2) + "," + Row("g1", 1) + "]}"));
    server.Script("/app/getLocalLeaderboard",
                  Signed(one + R"(local","leaderboard":[)" + Row("l1", 1) + "]}"));
    struct Got {
        int calls = 0;
        bool live = false;
        const RankingList* list = nullptr;
    };
    auto into = [](Got& got) {
        return [&got](RankingTypes, bool live, const RankingList* list) {
            ++got.calls;
            got.live = live;
            got.list = list;
        };
    };
    Got global;
    Got local;
    ranking->GetGlobalRanking(RankingTypes::Global, into(global));
    ranking->GetLocalRanking(RankingTypes::Local, {"friend"}, into(local));
    // Both requests are under way together, so the wait ends only when each kind has answered. An
    // answer put into the wrong kind's cache would show up in the ids below.
    ASSERT_TRUE(Pump([&] { return global.calls > 0 && local.calls > 0; }));
    ASSERT_NE(global.list, nullptr);
    ASSERT_NE(local.list, nullptr);
    EXPECT_TRUE(global.live && local.live);
    EXPECT_EQ(Ids(*global.list), (std::vector<std::string>{"g1", "g2"}));
    EXPECT_EQ(Ids(*local.list), (std::vector<std::string>{"l1"}));
    // The callback gets the cache entry itself, not a sorted copy of it.
    EXPECT_EQ(global.list, &ranking->GlobalRankings().at(RankingTypes::Global));
    EXPECT_TRUE(store->HasKey("GlobalRanking_Global") && store->HasKey("GlobalRanking_LastShowTime_Global"));
    EXPECT_TRUE(store->HasKey("LocalRanking_Local") && store->HasKey("LocalRanking_LastShowTime_Local"));
}

TEST_F(RankingControllerTest, AnotherKindsTypeSendsNothingAndNeverCallsBack) {
    int calls = 0;
    ranking->GetGlobalRanking(RankingTypes::Local, [&](RankingTypes, bool, const RankingList*) { ++calls; });
    ranking->GetLocalRanking(RankingTypes::All, [&](RankingTypes, bool, const RankingList*) { ++calls; });
    ranking->GetAllRanking(RankingTypes::Global, [&](RankingTypes, bool, const RankingMap*) { ++calls; });
    // The condition never holds, so this just runs for 100 ms to give a stray request or callback
    // time to appear. The result is ignored because running out of time is expected.
    Pump([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RankingControllerTest, AFailureGivesNothingWithTheSwitchOffAndTheCacheWithIt) {
    server.Script("/app/getAllLeaderboards", Signed(AllAnswer({}, 7)));
    const Answer off = GetAll();
    EXPECT_FALSE(off.live);
    EXPECT_EQ(off.map, nullptr);

    ranking->SetShouldWorkOffline(true);
    server.Script("/app/getAllLeaderboards", Signed(AllAnswer({Board("local", {Row("l", 1)})})));
    const RankingMap* held = GetAll().map;
    server.Script("/app/getAllLeaderboards", {500, "application/json", {}, "{}"});
    // Makes the saved copy stale. Without this step the call would be answered from memory and
    // would not reach the scripted 500.
    clock.Advance(std::chrono::seconds(1));
    const Answer on = GetAll();
    EXPECT_TRUE(on.live);
    EXPECT_EQ(on.map, held);

    // A stored copy that no longer reads counts as none, with one line.
    store->SetString("AllRanking_All", "{not json");
    clock.Advance(std::chrono::seconds(1));
    const Answer unreadable = GetAll();
    // The flag and the map come from different places: the flag follows the stored copy, now
    // unreadable, while the map still comes from memory. A false flag can therefore arrive with a
    // usable map.
    EXPECT_FALSE(unreadable.live);
    EXPECT_EQ(unreadable.map, held);
    EXPECT_EQ(log.Count("unreadable stored copy under AllRanking_All"), 1);
}

TEST_F(RankingControllerTest, AnUnreadableSaveTimeCountsAsStaleWithOneLogLine) {
    ranking->SetShouldWorkOffline(true);
    // Among these are a day-first date, a day February does not have, and a T between date and
    // time. They are refused rather than read approximately.
    for (const char* text : {"26.12.2026 12:30:00", "2026-02-30 10:00:00", "", "2026-12-26T12:30:00"}) {
        SCOPED_TRACE(text);
        // Clears the lines of the previous text, so the count of one below belongs to this text
        // alone.
        log.Clear();
        store->SetString("AllRanking_LastShowTime_All", text);
        EXPECT_TRUE(ranking->CheckAllRankingShouldRequest(RankingTypes::All));
        EXPECT_EQ(log.Count("unreadable save time under AllRanking_LastShowTime_All"), 1);
    }
    // This is the fixture's current local time. A copy saved at this very second is still fresh;
    // it turns stale only once the clock is past it.
    store->SetString("AllRanking_LastShowTime_All", "2026-12-27 00:30:00");
    EXPECT_FALSE(ranking->CheckAllRankingShouldRequest(RankingTypes::All));
    // A missing save time asks as well, just like an unreadable one.
    store->DeleteKey("AllRanking_LastShowTime_All");
    EXPECT_TRUE(ranking->CheckAllRankingShouldRequest(RankingTypes::All));
}

TEST(RankingSort, TheScoreOrderIsSinglePrecisionAndStable) {
    struct Case {
        const char* name;
        std::vector<BasicRanking> rows;
        std::vector<std::string> expected;
    };
    // The last three numbers of a row are level, high score and rank. Between 2^25 and 2^26 floats
    // lie 4 apart, so 50,000,001 and 50,000,002 both become 50,000,000. Between 2^26 and 2^27 they
    // lie 8 apart, so 119,999,999 becomes 120,000,000, the key of level 12 at 0. Equal keys keep
    // their input order.
    const std::vector<Case> cases = {
        {"higher score first", {{"b", "", "", 1, 5, 0}, {"a", "", "", 1, 6, 0}}, {"a", "b"}},
        {"level 5 scores 1 and 2 are equal", {{"x", "", "", 5, 1, 0}, {"y", "", "", 5, 2, 0}}, {"x", "y"}},
        {"level 11 at 9,999,999 equals level 12 at 0",
         {{"p", "", "", 11, 9999999, 0}, {"q", "", "", 12, 0, 0}},
         {"p", "q"}},
        {"level beats score", {{"low", "", "", 2, 9, 0}, {"high", "", "", 3, 0, 0}}, {"high", "low"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sorted = RankingController::SortRankingList(false, c.rows);
        EXPECT_EQ(Ids(sorted), c.expected);
    }
    // 50,000,002 lies halfway between two floats, and the tie goes to the even one, 50,000,000.
    EXPECT_EQ(RankingController::ScoreKey({"", "", "", 5, 2, 0}), 50000000.0f);
    const std::vector<BasicRanking> input = {{"b", "", "", 0, 0, 2}, {"a", "", "", 0, 0, 1}};
    // Live rows sort by rank alone; level and score are zero here and play no part.
    EXPECT_EQ(Ids(RankingController::SortRankingList(true, input)), (std::vector<std::string>{"a", "b"}));
    // The sort works on its own copy, so the caller's list keeps its order.
    EXPECT_EQ(Ids(input), (std::vector<std::string>{"b", "a"}));
}

TEST(RankingSaveTime, IsWrittenInOneFixedFormAndReadBack) {
    // The value is already local wall-clock time, so no zone shift is applied. Its 999 ms are cut
    // off, not rounded up, and reading the text back gives a value 999 lower.
    const engine::UnixMilliseconds instant{1798331400999};  // 2026-12-27 00:30:00.999
    EXPECT_EQ(RankingController::SaveTimeText(instant), "2026-12-27 00:30:00");
    const auto back = RankingController::ParseSaveTime("2026-12-27 00:30:00");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->value, 1798331400000);
}

}  // namespace
}  // namespace quendle

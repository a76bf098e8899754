/*
 * Runs the sync controller against a scripted server and checks when uploads go out, what they
 * carry and which flags remain. Cycle tests step game time with StepUntilUploads, which also lets
 * the replies in, while overlap tests call SyncNow directly and pump until nothing is in flight.
 * The server's record of requests grows through a test, so expected upload counts are running
 * totals. Delays are measured in game seconds, frame by frame.
 */
#include "game/meta/profile/SyncController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/json/RecordJson.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"
#include "game/meta/profile/MetaFixture.h"
#include "game/records/SyncUserDataRequestDTO.h"

namespace quendle {
namespace {

using testing::MetaFixture;

// The reply handler takes return code 0 as success; the failing tests answer with status 500 and
// an empty object instead.
const std::string OkReply = R"({"salt":"31","serverReturnCode":0,"serverTimestamp":1,"country":"de"})";

// The helpers share the fixture's server, profile and sync controller, so their results depend on
// what the test has already sent.
class SyncControllerTest : public MetaFixture {
protected:
    // Steps frames (each 0.1 s of game time) until the peer has `count` uploads, then lets their
    // replies in; false when `seconds` of game time pass first.
    bool StepUntilUploads(std::size_t count, double seconds) {
        // The limit counts from this call, while `count` is a total since the test began: waiting
        // for a second upload means passing 2, not 1.
        const double end = engine::Time::GameTime() + seconds;
        while (Uploads().size() < count) {
            if (engine::Time::GameTime() > end) {
                return false;
            }
            engine.Step();
            if (sync->UploadsInFlight() > 0) {
                // The outcome is applied before the helper returns, so a test can read the wait
                // time and the flags straight away.
                Pump([this] { return sync->UploadsInFlight() == 0; });
            }
        }
        return true;
    }

    // Requests to other paths are left out and the order of arrival is kept, so index 3 is the
    // fourth upload.
    std::vector<peers::RecordedRequest> Uploads() const {
        std::vector<peers::RecordedRequest> uploads;
        for (const auto& request : server.Requests()) {
            if (request.path == "/app/syncUserData") {
                uploads.push_back(request);
            }
        }
        return uploads;
    }

    // Game seconds for which the cycle stays held back once the current frame is done.
    double HeldSeconds() {
        const double start = engine::Time::GameTime();
        // Ends only when the cycle is released, so call it with a back-off running. The result is
        // a whole number of frames, hence the tolerance where it is compared.
        while (sync->IsProcessing()) {
            engine.Step();
        }
        return engine::Time::GameTime() - start;
    }

    // The token lets the cycle pass its first check, and the user id goes into the hash expected
    // of the upload.
    void SignIn() {
        user->SetSignedInUserId("uid-1");
        user->SetToken("tok");
    }
};

TEST_F(SyncControllerTest, AFreshInstallUploadsItsFirstSnapshotAfter300Seconds) {
    server.Script("/app/syncUserData", Signed(OkReply, "uid-1"));
    StartUp();
    SignIn();
    // The two calls bracket the interval: nothing by 299.5 s, then one upload within a further
    // second. No change is made here, because start-up alone leaves a flag pending.
    ASSERT_FALSE(StepUntilUploads(1, 299.5));
    ASSERT_TRUE(StepUntilUploads(1, 1.0));
    const peers::RecordedRequest upload = Uploads()[0];
    EXPECT_EQ(upload.Header("hash"), Digest(SaltOf(upload.body) + "uid-1", upload.body));
    EXPECT_EQ(upload.cookies, (std::vector<std::pair<std::string, std::string>>{{"__session", "tok"}}));
    // The nickname and the salt are read back because the test does not fix them. Everything else
    // is compared as exact text, which pins the field order and the starting values as well.
    const std::string nickname = user->GetNickname();
    ASSERT_EQ(nickname.size(), 11U);
    EXPECT_EQ(upload.body,
              R"({"salt":")" + SaltOf(upload.body) + R"(","nickname":")" + nickname +
                  R"(","countryCode":"unknown","level":1,"highScore":0,"gold":0,"laserRushTier":0,)"
                  R"("fullLifeTimestamp":0,"infiniteLifeTimestamp":0,"trackerType":"None",)"
                  R"("reachLevelQuest":{"requiredLevel":20},)"
                  R"("destroyBricksQuest":{"requiredDestroyAmount":500,"currentDestroyAmount":0},)"
                  R"("powerUps":[{"powerUpType":1,"powerUpAmount":3},{"powerUpType":2,"powerUpAmount":3},)"
                  R"({"powerUpType":3,"powerUpAmount":3}]})");
    EXPECT_TRUE(user->GetSyncFlagEnumList().empty());
    EXPECT_TRUE(sync->IsUserFullySynced());
}

TEST_F(SyncControllerTest, DefaultsBeforeInitAreNotFlaggedAndNothingGoesUpWithoutATokenOrOffline) {
    server.Script("/app/syncUserData", Signed(OkReply));
    BuildControllers();
    network->Init();
    // The profile fills in its defaults before sync->Init, when TriggerSyncFlag still ignores
    // every raise, so the list stays empty.
    user->InitUser({});
    EXPECT_TRUE(user->GetSyncFlagEnumList().empty());
    sync->Init();
    user->SetGold(5);
    // The second change raises the same flag again, which must renew its number without listing it
    // twice.
    user->AddGold(5);
    EXPECT_EQ(user->GetSyncFlagEnumList(), std::vector<SyncFlagEnum>{SyncFlagEnum::Gold});
    // Gold forces the write, so a store opened afresh on the file holds the flag once as well.
    user->FlushSaves();
    const engine::Preferences reopened(DataFolder() / engine::Preferences::kFileName);
    auto stored = engine::RecordJson::FromText<User>(reopened.GetString("current_user"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->SyncFlagEnumList, std::vector<SyncFlagEnum>{SyncFlagEnum::Gold});
    online = false;
    EXPECT_FALSE(sync->IsUserFullySynced());  // a pending flag counts, connected or not
    online = true;

    // 700 s is more than two intervals, so the cycle has finished its 300 s wait and stands at the
    // token check. That is why a single second is enough below, once token and connection are both
    // there.
    EXPECT_FALSE(StepUntilUploads(1, 700));  // no token
    online = false;
    user->SetToken("tok");
    EXPECT_FALSE(StepUntilUploads(1, 10));  // offline: waits
    online = true;
    EXPECT_TRUE(StepUntilUploads(1, 1));

    // A screen's upload without a token fails at once and sends nothing.
    DestroyControllers();
    BuildControllers();
    user->InitUser({});
    sync->Init();
    bool failed = false;
    // The failure is answered before SyncNow returns, so `failed` can be checked without stepping.
    // The server still remembers the earlier upload, so a total of 1 means nothing new was sent.
    sync->SyncNow([] { FAIL(); }, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(Uploads().size(), 1U);
}

TEST_F(SyncControllerTest, FailuresHoldTheCycleBackForDoublingDelaysUntilASuccessResetsThem) {
    server.Script("/app/syncUserData", {500, "application/json", {}, "{}"});
    StartUp();
    SignIn();
    std::vector<double> held;
    for (std::size_t n = 1; n <= 4; ++n) {
        // 301 s is enough for each round because the back-offs of 1 to 8 s run inside the 300 s
        // interval instead of adding to it.
        ASSERT_TRUE(StepUntilUploads(n, 301));
        // The failed reply is already in, but the cycle stays busy until its back-off runs out.
        EXPECT_TRUE(sync->IsProcessing());
        EXPECT_FALSE(sync->IsUserFullySynced());
        held.push_back(HeldSeconds());
    }
    ASSERT_EQ(held.size(), 4U);
    const double expected[] = {1, 2, 4, 8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(held[i], expected[i], 0.15) << "failure " << i + 1;
    }
    // Four failures have cleared nothing, so the flag from start-up is still waiting for the
    // upload that succeeds.
    EXPECT_EQ(user->GetSyncFlagEnumList(), std::vector<SyncFlagEnum>{SyncFlagEnum::LevelProgress});

    server.Script("/app/syncUserData", Signed(OkReply, "uid-1"));
    ASSERT_TRUE(StepUntilUploads(5, 301));
    // After four failures the next delay had grown to 16 s, so 1 s can only come from the success.
    EXPECT_FLOAT_EQ(sync->WaitTime(), 1.0f);
    EXPECT_TRUE(sync->IsUserFullySynced());

    server.Script("/app/syncUserData", {500, "application/json", {}, "{}"});
    // The success emptied the list, and the cycle sends nothing without a flag, so a new change is
    // needed to provoke the next failure.
    user->SetGold(1);
    ASSERT_TRUE(StepUntilUploads(6, 301));
    EXPECT_NEAR(HeldSeconds(), 1.0, 0.15);
}

TEST_F(SyncControllerTest, ASuccessEndsEveryBackOffStillRunningSoTheNextStartsAtOneSecond) {
    server.Script("/app/syncUserData", Signed(OkReply, "uid-1"));
    StartUp();
    const auto stepSeconds = [this](double seconds) {
        const double end = engine::Time::GameTime() + seconds;
        // The small margin keeps rounding in the summed frame times from adding one more frame.
        while (engine::Time::GameTime() < end - 1e-6) {
            engine.Step();
        }
    };
    // Two screens' uploads fail without a token, 0.9 s apart: two back-offs of 1 s run at once.
    sync->SyncNow();
    // The first back-off runs from 0 to 1 s and the second from 0.9 to 1.9 s. At 1.5 s only the
    // first has ended, so the delay has doubled once.
    stepSeconds(0.9);
    sync->SyncNow();
    stepSeconds(0.6);
    EXPECT_FLOAT_EQ(sync->WaitTime(), 2.0f);  // the first has run out
    SignIn();
    bool succeeded = false;
    sync->SyncNow([&] { succeeded = true; });
    ASSERT_TRUE(Pump([&] { return succeeded; }));
    EXPECT_FLOAT_EQ(sync->WaitTime(), 1.0f);
    // Two more seconds pass the 1.9 s at which the second back-off was due.
    stepSeconds(2.0);  // the second would have doubled it again
    EXPECT_FLOAT_EQ(sync->WaitTime(), 1.0f);
}

TEST_F(SyncControllerTest, PendingFlagsSurviveARestartAndGoUpWithTheNextRun) {
    StartUp();
    user->SetNickname("Kim");
    user->SetGold(40);
    EXPECT_EQ(
        user->GetSyncFlagEnumList(),
        (std::vector<SyncFlagEnum>{SyncFlagEnum::LevelProgress, SyncFlagEnum::Nickname, SyncFlagEnum::Gold}));
    DestroyControllers();

    OpenPreferences();
    server.Script("/app/syncUserData", Signed(OkReply, "uid-1"));
    StartUp();
    // The same list in the same order shows that the flags were loaded and that starting again
    // added no duplicate.
    EXPECT_EQ(
        user->GetSyncFlagEnumList(),
        (std::vector<SyncFlagEnum>{SyncFlagEnum::LevelProgress, SyncFlagEnum::Nickname, SyncFlagEnum::Gold}));
    SignIn();
    ASSERT_TRUE(StepUntilUploads(1, 301));
    auto body = engine::RecordJson::FromText<SyncUserDataRequestDTO>(Uploads()[0].body);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->nickname, "Kim");
    EXPECT_EQ(body->gold, 40);
    // Flags that were only loaded have no raise number in this run, and the success must clear
    // them all the same.
    EXPECT_TRUE(user->GetSyncFlagEnumList().empty());
}

TEST_F(SyncControllerTest, APartChangedWhileItsUploadIsInFlightStaysFlaggedForTheNextUpload) {
    peers::ScriptedReply slow = Signed(OkReply, "uid-1");
    slow.delay = std::chrono::milliseconds(300);
    server.Script("/app/syncUserData", slow);
    StartUp();
    SignIn();
    user->SetGold(10);

    // A screen's upload carries gold 10; gold changes before its reply; a second screen upload
    // (gold 20) overlaps it.
    int successes = 0;
    // If this snapshot has mark m, gold 20 is raised as m+1, the nickname as m+2, and the second
    // snapshot takes m+2. The first success clears up to m and the second clears the rest.
    sync->SyncNow([&] { ++successes; });
    user->SetGold(20);
    user->SetNickname("Lee");
    sync->SyncNow();
    ASSERT_TRUE(Pump([&] { return sync->UploadsInFlight() == 0; }));
    // The first reply answers the callback and drops it; the second upload gave none, so the count
    // stays at 1.
    EXPECT_EQ(successes, 1);
    // The first reply may have been either upload's, so what changed after the first snapshot
    // stays pending; the second reply confirms what the second snapshot carried.
    EXPECT_TRUE(user->GetSyncFlagEnumList().empty());

    sync->SyncNow();
    // No later upload carries gold 30, so the only reply must leave the gold flag standing.
    user->SetGold(30);
    ASSERT_TRUE(Pump([&] { return sync->UploadsInFlight() == 0; }));
    EXPECT_EQ(user->GetSyncFlagEnumList(), std::vector<SyncFlagEnum>{SyncFlagEnum::Gold});

    server.Script("/app/syncUserData", Signed(OkReply, "uid-1"));
    // Three uploads were sent directly, so the cycle's own is the fourth.
    ASSERT_TRUE(StepUntilUploads(4, 301));
    auto body = engine::RecordJson::FromText<SyncUserDataRequestDTO>(Uploads()[3].body);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->gold, 30);
    EXPECT_TRUE(user->GetSyncFlagEnumList().empty());
}

TEST_F(SyncControllerTest, AFailureThatOvertakesAnEarlierSuccessLeavesTheLaterChangePending) {
    // The upload carrying the new gold fails at once; the one before it succeeds slowly.
    server.Handle("/app/syncUserData", [](const peers::RecordedRequest& request) {
        // The handler tells the two uploads apart by the gold in the body, so the later one fails
        // at once while the earlier one is still waiting.
        if (request.body.find(R"("gold":20,)") != std::string::npos) {
            return peers::ScriptedReply{500, "application/json", {}, "{}"};
        }
        peers::ScriptedReply slow = Signed(OkReply, "uid-1");
        slow.delay = std::chrono::milliseconds(400);
        return slow;
    });
    StartUp();
    SignIn();
    sync->SyncNow();
    user->SetGold(20);
    sync->SyncNow();
    // The failure takes the newer mark and leaves the older one for the success, which therefore
    // cannot clear gold. Matched the other way round, gold 20 would count as delivered though its
    // upload failed.
    ASSERT_TRUE(Pump([&] { return sync->UploadsInFlight() == 0; }));
    const std::vector<SyncFlagEnum> pending = user->GetSyncFlagEnumList();
    EXPECT_NE(std::find(pending.begin(), pending.end(), SyncFlagEnum::Gold), pending.end());
}

}  // namespace
}  // namespace quendle

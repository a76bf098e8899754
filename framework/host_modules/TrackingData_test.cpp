/*
 * Runs TrackingData through app pauses, continues, a login and a restart on a clock the tests move
 * by hand, and compares the events it sends with exact text. SetUp starts the framework on the
 * host modules and records the session events; a test then alternates ProcessAppContinue and
 * ProcessAppPause, since a repeat of either is refused. A pause of up to 600'000 ms keeps the
 * session, and a longer one ends it and opens a new one. Stored times are milliseconds, while the
 * SecondsSince readers give whole seconds. LongRandom is tested last, with fixed bits and without
 * the framework.
 */
#include "framework/core/TrackingData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/json/RecordJson.h"
#include "framework/core/ServerTime.h"
#include "framework/core/StoredRecord.h"
#include "framework/data/DataFixture.h"
#include "framework/data/DataManager.h"
#include "framework/host_modules/HostModules.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {
namespace {

using std::chrono::milliseconds;
using Events = std::vector<std::string>;
constexpr std::int64_t Day = TrackingData::MILLISECONDS_IN_A_DAY;

class TrackingDataTest : public testing::DataFixture {
protected:
    TrackingDataTest() : DataFixture(HostModuleInstallers()) {}
    void SetUp() override {
        StartFramework();
        Record({GameEventType::OnSessionStart, GameEventType::OnSessionEnd, GameEventType::OnSessionContinue,
                GameEventType::OnSessionPause, GameEventType::SignUp, GameEventType::OnSessionStateUpdate});
    }
    // The session id's first part: the server time it was made at.
    static std::int64_t IdTime(std::int64_t sessionID) { return sessionID / 10'000; }
};

TEST_F(TrackingDataTest, TheFirstContinueOfAFreshInstallOpensSessionOneAndSignsUp) {
    TrackingData& tracking = Tracking();
    tracking.ProcessAppContinue();
    const std::string id = std::to_string(tracking.SessionID());
    EXPECT_EQ(IdTime(tracking.SessionID()), Start);
    EXPECT_LE(tracking.SessionID() % 10'000, 9'998);
    // The closing 0 goes with having no player-modelling session; the state update test sets two
    // entries and gets 2 there.
    EXPECT_EQ(events, (Events{"OnSessionStart:2.0.1," + id + "," + std::to_string(Start) + ",True,0",
                              "SignUp:1.1,Quendle Linux"}));
    EXPECT_TRUE(log.Contains("[ML] Session Update Last Entry Does Not Exist"));
    EXPECT_EQ(tracking.SessionCountAllTime(), 1);
    EXPECT_TRUE(tracking.IsFirstSession());
    EXPECT_TRUE(TrackingData::DidSendFirstSessionEvent());
}

TEST_F(TrackingDataTest, APauseOfTheRenewalLimitContinuesAndOneJustPastItRenewsTheSession) {
    TrackingData& tracking = Tracking();
    tracking.ProcessAppContinue();
    const std::int64_t first = tracking.SessionID();
    clock.Advance(milliseconds(30'000));
    tracking.ProcessAppPause();
    // Exactly the limit still counts as the same session: the id stays, and the length sent is the
    // 30'000 that were visible before the pause.
    clock.Advance(milliseconds(600'000));
    events.clear();
    tracking.ProcessAppContinue();
    EXPECT_EQ(events, (Events{"OnSessionContinue:2.0.1," + std::to_string(first) + "," +
                              std::to_string(clock.UtcNowMilliseconds().value) + ",30000,False,0"}));

    Data().GetAdData()->Data()->SetLastApproxPrice(AdvertisementData::AdType::BannerAd, 0.0005);
    clock.Advance(milliseconds(20'000));
    tracking.ProcessAppPause();
    const std::int64_t lost = clock.UtcNowMilliseconds().value;
    // One millisecond past the limit. The end event is dated when focus was lost, not when the app
    // came back, and carries 30'000 + 20'000 = 50'000.
    clock.Advance(milliseconds(600'001));
    events.clear();
    tracking.ProcessAppContinue();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0],
              "OnSessionEnd:2.0.1," + std::to_string(first) + "," + std::to_string(lost) + ",50000,0");
    EXPECT_EQ(events[1].rfind("OnSessionStart:2.0.1,", 0), 0u);
    EXPECT_NE(tracking.SessionID(), first);
    EXPECT_EQ(IdTime(tracking.SessionID()), clock.UtcNowMilliseconds().value);
    EXPECT_EQ(tracking.SessionLength(), 0);
    EXPECT_EQ(tracking.SessionCountAllTime(), 2);
    EXPECT_EQ(Data().GetAdData()->Data()->GetLastApproxPrice(AdvertisementData::AdType::BannerAd), -1);
    // The new session puts the banner price back to -1. The stored text is checked as well, so a
    // reset made only in memory would fail.
    EXPECT_NE(store->GetString("advertisement_data").find("\"lastBannerPrice\":-1"), std::string::npos);
}

TEST_F(TrackingDataTest, RepeatedPausesAndContinuesAreRefusedAndChangeNothing) {
    TrackingData& tracking = Tracking();
    // A new record is not visible, so a pause that comes first counts as a repeat and is refused.
    tracking.ProcessAppPause();
    EXPECT_TRUE(log.Contains("Consecutive App Pause Requested For Tracking Data"));
    EXPECT_FALSE(TrackingData::DidSendFirstSessionEvent());
    tracking.ProcessAppContinue();
    const std::string stored = engine::RecordJson::ToText(tracking);
    events.clear();
    // Time moves on here so that a refused continue which still wrote a time would change the
    // record's text.
    clock.Advance(milliseconds(5'000));
    tracking.ProcessAppContinue();
    EXPECT_TRUE(log.Contains("Consecutive App Continue Requested For Tracking Data"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(engine::RecordJson::ToText(tracking), stored);
}

TEST_F(TrackingDataTest, TheSessionLengthIsSummedOverTheVisibleSpans) {
    TrackingData& tracking = Tracking();
    tracking.ProcessAppContinue();
    clock.Advance(milliseconds(30'000));
    tracking.ProcessAppPause();
    // 300'000 hidden is under the renewal limit, so the session goes on, but it adds nothing to
    // the length: 30'000 + 20'000 = 50'000.
    clock.Advance(milliseconds(300'000));
    tracking.ProcessAppContinue();
    clock.Advance(milliseconds(20'000));
    events.clear();
    tracking.ProcessAppPause();
    EXPECT_EQ(tracking.SessionLength(), 50'000);
    EXPECT_EQ(events, (Events{"OnSessionPause:2.0.1," + std::to_string(tracking.SessionID()) + "," +
                              std::to_string(clock.UtcNowMilliseconds().value) + ",50000,0"}));
}

TEST_F(TrackingDataTest, TheSessionStateUpdateFollowsWithTheNewestPlayerModellingSession) {
    auto older = Entry(11, 100);
    auto newest = Entry(12, Start);
    // Online for 1 ms, offline for 2 ms, then paused for the last 3 ms.
    newest->SetTimes("{\"_finishedAt\":" + std::to_string(Start + 6) + ",\"_pausedAt\":[" +
                     std::to_string(Start + 3) + "],\"_offlineAt\":[" + std::to_string(Start + 1) + "]}");
    ml->sessions.SetEntries({older, newest});
    Tracking().ProcessAppContinue();
    ASSERT_EQ(events.size(), 3u);
    // Comparing just the last seven characters leaves out the id, whose lower part is not known in
    // advance.
    EXPECT_EQ(events[0].substr(events[0].size() - 7), ",True,2");
    // After the two times come the three spans, their sum 6 and the number of entries, 2. Entry 11
    // shows only in that count.
    EXPECT_EQ(events[1], "OnSessionStateUpdate:12," + std::to_string(Start) + "," +
                             std::to_string(Start + 6) + ",1,2,3,6,2");
    EXPECT_EQ(events[2].rfind("SignUp:", 0), 0u);
}

TEST_F(TrackingDataTest, ASessionKeepsItsClockThroughALoginAndTheNextOpensOnTheServersClock) {
    TrackingData& tracking = Tracking();
    tracking.ProcessAppContinue();
    EXPECT_EQ(IdTime(tracking.SessionID()), Start);
    clock.Advance(milliseconds(5'000));
    tracking.ProcessInterstitialShow();

    const std::int64_t offset = 3 * Day;
    // The server is three days behind the device. The login moves CurrentDay at once, but the open
    // session goes on with the clock it began on, so its length is 5'000 + 1'000 = 6'000; a switch
    // in mid-session would bring in a jump of three days.
    NorvoGameManager::Instance()->PlatformClient()->CompleteLogin(
        platform_clients::RequestStatus::SuccessCompleted, Start + 5'000 - offset);
    EXPECT_EQ(TrackingData::CurrentDay(), (Start + 5'000 - offset) / Day);
    clock.Advance(milliseconds(1'000));
    tracking.ProcessAppPause();
    EXPECT_EQ(tracking.LastFocusLostTime(), Start + 6'000);
    EXPECT_EQ(tracking.SessionLength(), 6'000);
    EXPECT_EQ(tracking.SecondsSinceLastLogin(), 6);
    EXPECT_EQ(SessionTimeMilliseconds(), Start + 6'000);

    clock.Advance(milliseconds(600'001));
    tracking.ProcessAppContinue();
    const std::int64_t server = Start + 606'001 - offset;
    EXPECT_EQ(IdTime(tracking.SessionID()), server);
    EXPECT_EQ(tracking.ClockOffset(), offset);
    EXPECT_EQ(SessionTimeMilliseconds(), server);
    // The show was stamped at Start + 5'000 on the old clock, and the device clock has since moved
    // on by 601'001 ms, which gives 601 seconds. This needs the stamp moved by the offset along
    // with the session; left alone it would lie almost three days ahead and read as 0.
    EXPECT_EQ(tracking.SecondsSinceLastInsterstitial(), 601);
    clock.Advance(milliseconds(2'000));
    tracking.ProcessAppPause();
    EXPECT_EQ(tracking.LastFocusLostTime(), server + 2'000);
    EXPECT_EQ(tracking.SessionLength(), 2'000);

    // A device clock set back inside a session adds nothing to it.
    tracking.ProcessAppContinue();
    clock.Advance(milliseconds(-60'000));
    tracking.ProcessAppPause();
    EXPECT_EQ(tracking.SessionLength(), 2'000);
    EXPECT_EQ(tracking.MillisecondsAfterLastPause(), 0);
}

TEST_F(TrackingDataTest, InterstitialsAreCountedPerSessionAndPerServerDay) {
    TrackingData& tracking = Tracking();
    // Start / Day drops the part of a day, so + 1 gives the next day's first millisecond, and the
    // clock stands two seconds before it.
    clock.Set(engine::UnixMilliseconds{(Start / Day + 1) * Day - 2'000});
    tracking.ProcessInterstitialShow();
    tracking.ProcessInterstitialShow();
    EXPECT_EQ(tracking.InterstitialCountForCurrentDay(), 2);
    // This lands on the first millisecond of the new day, so the day's count starts again at 1
    // while the session's count goes on to 3.
    clock.Advance(milliseconds(2'000));
    tracking.ProcessInterstitialShow();
    EXPECT_EQ(tracking.InterstitialCountForCurrentDay(), 1);
    EXPECT_EQ(tracking.InterstitialCountForCurrentSession(), 3);
    EXPECT_EQ(tracking.SecondsSinceLastInsterstitial(), 0);

    // The day's count as the interstitial rules read it: the next day it is 0 before any show.
    clock.Advance(milliseconds(Day));
    EXPECT_EQ(tracking.InterstitialCountForCurrentDay(), 0);
    // A day set back is not the counted one either, and a show there counts from 1.
    clock.Advance(milliseconds(-2 * Day));
    // Two shows did fall on this earlier day, but the count kept is that of the last counted day,
    // so they are not found again.
    EXPECT_EQ(tracking.InterstitialCountForCurrentDay(), 0);
    tracking.ProcessInterstitialShow();
    EXPECT_EQ(tracking.InterstitialCountForCurrentDay(), 1);
}

TEST_F(TrackingDataTest, TheDataModuleCountsDismissedInterstitialsIntoTheCurrentServerDaysCount) {
    clock.Set(engine::UnixMilliseconds{(Start / Day + 1) * Day - 60'000});
    ads->dismissed.Invoke("Default", "unit");
    ads->dismissed.Invoke("Default", "unit");
    EXPECT_EQ(Tracking().InterstitialCountForCurrentDay(), 2);
    // The new day reads 0 before its first dismissal, although nothing has been written to the
    // record since the day changed.
    clock.Advance(milliseconds(60'000));
    EXPECT_EQ(Tracking().InterstitialCountForCurrentDay(), 0);
    ads->dismissed.Invoke("Default", "unit");
    EXPECT_EQ(Tracking().InterstitialCountForCurrentDay(), 1);
}

TEST_F(TrackingDataTest, TheSecondReadersStopAtTwoToTheThirtyFirstAndNeverGoBelowZero) {
    struct Case {
        std::int64_t now;
        std::string stored;
        int sinceInterstitial;
        int sinceLogin;
    };
    // 2^31 seconds in milliseconds, one second more than an int can hold. At cap - 1 the division
    // drops the fraction and gives 2'147'483'647; at cap a stored time of 0 gives 2^31, which is
    // cut to that same value.
    const std::int64_t cap = 2'147'483'648'000;
    // With "{}" both stored times read as 0, so the result is the whole time since 1970.
    // Subtracting the lowest 64-bit start time would overflow, so that case must land on the
    // largest int, and a start or show that lies in the future gives 0.
    for (const Case& c :
         {Case{Start, "{}", static_cast<int>(Start / 1000), static_cast<int>(Start / 1000)},
          Case{cap - 1, "{}", 2'147'483'647, 2'147'483'647},
          Case{cap - 1'001, "{}", 2'147'483'646, 2'147'483'646},
          Case{cap, R"({"_lastInterstitialImpressionTime":1000})", 2'147'483'647, 2'147'483'647},
          Case{Start, R"({"_sessionStartTime":-9223372036854775808})", static_cast<int>(Start / 1000),
               2'147'483'647},
          Case{Start, R"({"_sessionStartTime":9223372036854775807})", static_cast<int>(Start / 1000), 0},
          Case{Start, R"({"_lastInterstitialImpressionTime":)" + std::to_string(Start + 5'000) + "}", 0,
               static_cast<int>(Start / 1000)}}) {
        SCOPED_TRACE(c.stored + " at " + std::to_string(c.now));
        clock.Set(engine::UnixMilliseconds{c.now});
        const auto tracking = ReadStoredRecord<TrackingData>("tracking_data", c.stored);
        ASSERT_TRUE(tracking);
        EXPECT_EQ(tracking->SecondsSinceLastInsterstitial(), c.sinceInterstitial);
        EXPECT_EQ(tracking->SecondsSinceLastLogin(), c.sinceLogin);
    }
}

TEST_F(TrackingDataTest, TheSessionIdSurvivesSaveRestartAndReloadExactly) {
    Tracking().ProcessAppContinue();
    const std::int64_t id = Tracking().SessionID();
    // Above 2^53 a double cannot hold each integer, so an id of this size shows up a save or load
    // that goes through floating point. The ASSERT keeps the test from passing on an id too small
    // to tell.
    ASSERT_GT(id, std::int64_t{1} << 53);
    Data().GetTracking()->SaveData();
    ASSERT_TRUE(store->Save());

    OpenStore();
    // A second DataManager has to read the id from the store, as it shares no loaded record with
    // the first.
    DataManager reloaded;
    reloaded.Initialize(nullptr);
    EXPECT_EQ(reloaded.LoadAttemptCount(), 1);
    EXPECT_EQ(reloaded.GetTracking()->Data()->SessionID(), id);
    EXPECT_NE(store->GetString("tracking_data").find("\"_sessionID\":" + std::to_string(id)),
              std::string::npos);
}

TEST_F(TrackingDataTest, ARecordAKilledRunLeftVisibleIsPausedAtItsLastKnownTimeBeforeTheNextRunGoesOn) {
    struct Case {
        std::string name;
        std::int64_t gained;
        std::string seen;  // the stored member, "" in records from before it
        // The time the late pause must carry: the last seen time, or the focus-gained time where
        // the record has no last seen time.
        std::int64_t pausedAt;
        bool renewed;
    };
    // The lengths come to 600'500, 500 and 300'500, the stored 500 plus the time from gained to
    // pausedAt. From pausedAt to Start it is 3'000'000, 3'600'000 and 300'000, so only the last
    // case is within the 600'000 limit and keeps its session.
    for (const Case& c :
         {Case{"seen, an hour ago", Start - 3'600'000,
               ",\"_lastSeenTime\":" + std::to_string(Start - 3'000'000), Start - 3'000'000, true},
          Case{"never seen, an hour ago", Start - 3'600'000, "", Start - 3'600'000, true},
          Case{"seen five minutes ago", Start - 600'000,
               ",\"_lastSeenTime\":" + std::to_string(Start - 300'000), Start - 300'000, false}}) {
        SCOPED_TRACE(c.name);
        TrackingData::ResetFirstSessionEvent();
        events.clear();
        // A case ends by provoking the refusal line, which would fail the next case's first check
        // if it stayed in the log.
        log.Clear();
        // seen brings its own leading comma, so the text is valid JSON with or without that
        // member.
        engine::Preferences::Current().SetString(
            "tracking_data", R"({"_sessionCountAllTime":4,"_sessionStartTime":1000,"_lastFocusGainedTime":)" +
                                 std::to_string(c.gained) + c.seen +
                                 R"(,"_sessionLength":500,"_sessionID":77,"_visible":true})");
        DataManager data;
        data.Initialize(nullptr);
        TrackingData& tracking = *data.GetTracking()->Data();
        tracking.ProcessAppContinue();
        EXPECT_FALSE(log.Contains("Consecutive App Continue Requested For Tracking Data"));
        const std::string length = std::to_string(500 + c.pausedAt - c.gained);
        ASSERT_GE(events.size(), 2u);
        // The missed pause is sent first, dated back to pausedAt. The end or continue that follows
        // then works from it as after an ordinary pause.
        EXPECT_EQ(events[0], "OnSessionPause:2.0.1,77," + std::to_string(c.pausedAt) + "," + length + ",0");
        if (c.renewed) {
            EXPECT_EQ(events[1], "OnSessionEnd:2.0.1,77," + std::to_string(c.pausedAt) + "," + length + ",0");
            EXPECT_EQ(tracking.SessionCountAllTime(), 5);
        } else {
            // The True goes with the mark that ResetFirstSessionEvent cleared above; in the
            // renewal limit test, after a start in the same run, the item is False.
            EXPECT_EQ(events[1],
                      "OnSessionContinue:2.0.1,77," + std::to_string(Start) + "," + length + ",True,0");
            EXPECT_EQ(tracking.SessionCountAllTime(), 4);
        }
        EXPECT_TRUE(tracking.Visible());
        // Within the run a second continue is refused as before.
        tracking.ProcessAppContinue();
        EXPECT_TRUE(log.Contains("Consecutive App Continue Requested For Tracking Data"));
    }
}

TEST(TrackingDataLongRandom, StaysInRangeAtTheSixtyFourBitLimitsAndRefusesAnEmptyRange) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t min;
        std::int64_t max;
        std::uint64_t bytes;
        std::int64_t expected;
    };
    // The expected value is min plus the remainder of the bits' magnitude, read as a signed
    // number, divided by max - min. 25 % 10 gives 5, and 2^63 % 10 gives 8, so -5 + 8. All bits
    // set reads as -1, whose magnitude 1 gives lowest + 1. Over the full range max - min is 2^64 -
    // 1, which needs an unsigned type.
    for (const Case& c :
         {Case{0, 10, 25, 5}, Case{-5, 5, 0x8000000000000000, -5 + 8},
          Case{lowest, highest, 0x8000000000000000, 0}, Case{lowest, highest, ~std::uint64_t{0}, lowest + 1},
          Case{lowest, lowest + 1, 12345, lowest},
          Case{highest - 1, highest, 0x8000000000000000, highest - 1}}) {
        SCOPED_TRACE(std::to_string(c.min) + " .. " + std::to_string(c.max));
        const auto value = TrackingData::LongRandom(c.min, c.max, [&] { return c.bytes; });
        ASSERT_TRUE(value);
        EXPECT_EQ(*value, c.expected);
    }
    engine::LogCapture log;
    // max itself is not a possible result, so equal bounds leave nothing to choose from and are
    // refused like reversed ones, with one log line for each.
    EXPECT_FALSE(TrackingData::LongRandom(3, 3, [] { return std::uint64_t{1}; }));
    EXPECT_FALSE(TrackingData::LongRandom(highest, lowest, [] { return std::uint64_t{1}; }));
    EXPECT_EQ(log.Count("LongRandom refused"), 2);
}

}  // namespace
}  // namespace norvo

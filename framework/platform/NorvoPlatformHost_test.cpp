/*
 * Checks the host inside an engine that is stepped by hand, so most expectations are stated in
 * frames. An action handed in is taken into the list in one frame and runs in the next at the
 * earliest, which is why tests step twice before they expect a result. The fixture places the host
 * in the world before the test body starts. The last test leaves the host aside and exercises
 * stored records on a Preferences object of its own.
 */
#include "framework/platform/NorvoPlatformHost.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"
#include "framework/platform/NorvoPlatformRecords.h"
#include "framework/platform/PlatformHostFixture.h"
#include "framework/platform/StorableData.h"

namespace norvo {
namespace {

class NorvoPlatformHostTest : public testing::PlatformHostFixture {
protected:
    NorvoPlatformHostTest()
        : host(engine.GetWorld().CreateObject("Norvo").AddComponent<NorvoPlatformHost>()) {}
    // The time scale is static, so a test that stops game time must not leave it stopped for the
    // next one.
    ~NorvoPlatformHostTest() override { engine::Time::SetTimeScale(1.0); }

    NorvoPlatformHost& host;
};

TEST_F(NorvoPlatformHostTest, AnActionFromAWorkerThreadRunsOnceOnTheMainThreadWithinTwoFrames) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread worker(
        [&] { host.AddMainThreadCallback([&] { ranOn.push_back(std::this_thread::get_id()); }, 0, false); });
    // Joined before the first step, so the action has surely been handed in and the frame counts
    // below hold.
    worker.join();
    engine.Step();
    EXPECT_TRUE(ranOn.empty());
    engine.Step();
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{mainThread}));
    engine.StepFrames(3);
    EXPECT_EQ(ranOn.size(), 1u);
}

TEST_F(NorvoPlatformHostTest, GameTimeDelaysWaitWhileTheTimeScaleIsZeroAndRealTimeDelaysDoNot) {
    std::vector<std::string> ran;
    host.AddMainThreadCallback([&] { ran.push_back("scaled"); }, 0.05f, true);
    host.AddMainThreadCallback([&] { ran.push_back("unscaled"); }, 0.05f, false);
    host.AddMainThreadCallback([&] { ran.push_back("now"); }, 0.0f, true);
    engine::Time::SetTimeScale(0.0);
    engine.Step();  // taken into the list
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    engine.StepFrames(5);  // 50 ms of real time have passed
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "unscaled"}));
    // At scale 0 even a hundred frames add nothing to the scaled action's 0.05 seconds.
    engine.StepFrames(100);
    EXPECT_EQ(ran.size(), 2u);

    engine::Time::SetTimeScale(1.0);
    engine.StepFrames(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "unscaled", "scaled"}));
}

TEST_F(NorvoPlatformHostTest, AThrowingActionIsLoggedAndRunsAgainEachFrameWithoutStoppingTheOthers) {
    int throws = 0;
    int after = 0;
    host.AddMainThreadCallback(
        [&] {
            // Throws on calls one and two and returns on call three. The first of the six frames
            // takes the action in, the next three call it, and the last two would reveal a fourth
            // call. Hence three calls but two log lines.
            if (++throws < 3) {
                throw std::runtime_error("not yet");
            }
        },
        0, false);
    host.AddMainThreadCallback([&] { ++after; }, 0, false);
    engine.StepFrames(6);
    EXPECT_EQ(throws, 3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(log.Count("[NORVO-PLATFORM] Error: not yet, Stack Trace: "), 2);
    EXPECT_TRUE(log.Contains("std::runtime_error: not yet"));
    EXPECT_EQ(host.CallbackList()->Count(), 0u);
}

TEST_F(NorvoPlatformHostTest, ASecondHostDestroysItsOwnObject) {
    engine.GetWorld().CreateObject("Norvo 2").AddComponent<NorvoPlatformHost>();
    engine.Step();
    EXPECT_EQ(NorvoPlatformHost::Instance(), &host);
    EXPECT_EQ(engine.GetWorld().Find("Norvo 2"), nullptr);
}

TEST_F(NorvoPlatformHostTest, FocusAndPauseTurnIntoOnePauseStateAndQuitPausesFirst) {
    std::vector<std::string> signals;
    host.PauseStatusChanged.Add([&](bool paused) { signals.push_back(paused ? "paused" : "resumed"); });
    host.ApplicationQuitting.Add([&] { signals.push_back("quitting"); });
    engine.Step();
    // Losing focus raises "paused" and the pause after it repeats the state; ending the pause
    // raises "resumed" and the returning focus repeats that. Four changes therefore give two
    // signals.
    engine.SetFocused(false);
    engine.SetPaused(true);
    EXPECT_TRUE(host.IsPaused());
    engine.SetPaused(false);
    engine.SetFocused(true);
    EXPECT_EQ(signals, (std::vector<std::string>{"paused", "resumed"}));

    engine.Shutdown();
    EXPECT_EQ(signals, (std::vector<std::string>{"paused", "resumed", "paused", "quitting"}));
}

TEST_F(NorvoPlatformHostTest, ADoAfterActionRunsOnceTheFirstFrameItsConditionHolds) {
    bool ready = false;
    int ran = 0;
    host.DoAfter([&] { return ready; }, [&] { ++ran; });
    engine.StepFrames(3);
    // The condition reads this variable by reference. The frames before saw false, and the three
    // after it leave room for a second run, which must not come.
    ready = true;
    engine.StepFrames(3);
    EXPECT_EQ(ran, 1);
}

TEST_F(NorvoPlatformHostTest, StoredRecordsRoundTripAndUnreadableTextReadsAsNone) {
    engine::Preferences store;
    engine::Preferences::SetCurrent(&store);
    StorableData<UserConsentData> consent;
    EXPECT_EQ(consent.StorageKey(), "norvo_platform_UserConsentData");
    consent.Load();
    EXPECT_FALSE(consent.Data());

    UserConsentData given;
    given._analyticsConsent = true;
    given._ATTPermittedForNorvo = true;
    consent.SetData(given);
    consent.Save();
    StorableData<UserConsentData> read;
    read.Load();
    ASSERT_TRUE(read.Data());
    EXPECT_TRUE(read.Data()->_analyticsConsent);
    EXPECT_TRUE(read.Data()->_ATTPermittedForNorvo);
    // Not set above, so this is the default carried through the round trip.
    EXPECT_EQ(read.Data()->_ATTStatus, -1);

    // A member left out keeps its default; text that is no record reads as none with its line.
    store.SetString(consent.StorageKey(), R"({"_adConsent":true})");
    read.Load();
    ASSERT_TRUE(read.Data());
    EXPECT_EQ(read.Data()->_ATTStatus, -1);
    // Broken JSON, valid JSON of the wrong shape, and a member of the wrong type. The load before
    // this loop succeeded, so an empty result also proves that a failed load drops the earlier
    // record. Each text adds one log line, and the absent key at the start of the test added none.
    for (const char* text : {"not json", "[true]", R"({"_adConsent":"yes"})"}) {
        store.SetString(consent.StorageKey(), text);
        read.Load();
        EXPECT_FALSE(read.Data()) << text;
    }
    EXPECT_EQ(log.Count("Json Data is corrupted or invalid: \"norvo_platform_UserConsentData\""), 3);
    engine::Preferences::SetCurrent(nullptr);
}

}  // namespace
}  // namespace norvo

/*
 * Reads the install time three times against a local preference store and a hand-set clock: on the
 * first run, after time has passed, and with a stored word that is no number. The test creates no
 * host, so the first value comes from the device clock.
 */
#include "framework/core/NorvoSDKInitializationStep.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"

namespace norvo {
namespace {

TEST(NorvoSDKInitializationStepTest, TheInstallTimeIsStoredOnceAndAStoredWordReadsAsMinusOne) {
    engine::LogCapture log;
    engine::Preferences store;
    engine::Preferences::SetCurrent(&store);
    engine::ManualDeviceClock clock{engine::UnixMilliseconds{1'800'000'000'000}};
    engine::ScopedDeviceClock scopedClock{clock};

    EXPECT_EQ(NorvoSDKInitializationStep::InstallTime(), 1'800'000'000'000);
    EXPECT_EQ(store.GetString("norvo_install_time"), "1800000000000");
    EXPECT_EQ(log.Count("Installation time is set to: "), 1);
    // Thirty hours move the clock to 1'800'108'000'000, yet the stored value is returned and no
    // second info line appears.
    clock.Advance(std::chrono::hours(30));
    EXPECT_EQ(NorvoSDKInitializationStep::InstallTime(), 1'800'000'000'000);
    EXPECT_EQ(log.Count("Installation time is set to: "), 1);

    store.SetString("norvo_install_time", "yesterday");
    EXPECT_EQ(NorvoSDKInitializationStep::InstallTime(), -1);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error,
                     "\"norvo_install_time\" can not be parsed. Current string: yesterday. Exception: "));
    // The failed read leaves the text as it was instead of storing a new time.
    EXPECT_EQ(store.GetString("norvo_install_time"), "yesterday");
    // The store is a local of this test, so the current pointer is cleared before it goes out of
    // scope.
    engine::Preferences::SetCurrent(nullptr);
}

}  // namespace
}  // namespace norvo

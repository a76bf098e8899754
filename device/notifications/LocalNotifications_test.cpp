/*
 * Drives the notification service through a test engine and a clock moved by hand, and checks the
 * returned ids, the pending list, the call record and the kept file. Time passes for the service
 * only when a test advances the clock and then steps the engine, since the frame hook is what
 * looks for due entries. Making a second service in the same data folder stands for a later run of
 * the app. The last test covers the native status class, which reads the same settings record.
 */
#include "device/notifications/LocalNotifications.h"
#include "device/notifications/NativeClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/settings/Settings.h"

namespace device {
namespace {

using namespace std::chrono_literals;

// The test clock's start in UTC. The harness's local time is two hours ahead, hence the 2 * 3600 *
// 1000 in the expected fire times.
constexpr std::int64_t StartUtcMs = 1798327800000;

// The phone on a clock the test moves, in a data folder of its own, with the channel in place.
class LocalNotificationsTest : public ::testing::Test, public engine::EngineHarness {
protected:
    static engine::EngineHarnessOptions Options() {
        engine::EngineHarnessOptions options;
        options.frameTime = engine::EngineOptions{}.frameTime;
        options.start = {StartUtcMs};
        return options;
    }

    LocalNotificationsTest() : EngineHarness(Options()) {}

    static NotificationChannel Channel() {
        return {"channel_id", "Default Channel", NotificationImportance::High, "Generic notifications"};
    }
    // Fire times are local milliseconds, so In(60s) is the local now plus 60000. An omitted repeat
    // means it fires once.
    LocalNotification In(std::chrono::seconds delay, std::chrono::seconds repeat = 0s) const {
        return {"Quendle", "text", {clock.LocalNowMilliseconds().value + delay.count() * 1000}, "", "",
                "",        repeat};
    }
};

TEST_F(LocalNotificationsTest, WhatIsPendingOutlivesTheRunAndTheIdsKeepGrowing) {
    {
        // The scope ends this run; what the next object knows can come only from the file.
        LocalNotifications phone;
        phone.RegisterChannel(Channel());
        EXPECT_EQ(phone.Schedule("channel_id", In(60s)), 1);
        EXPECT_EQ(phone.Schedule("channel_id", In(120s)), 2);
        phone.Cancel(1);
        // An id that was never given out must leave the pending list alone.
        phone.Cancel(41);
        ASSERT_EQ(phone.Pending().size(), 1u);
        EXPECT_EQ(phone.Pending()[0].fireAtLocalMs, StartUtcMs + 2 * 3600 * 1000 + 120 * 1000);
    }
    LocalNotifications later;
    ASSERT_EQ(later.Pending().size(), 1u);
    EXPECT_EQ(later.Pending()[0].id, 2);
    EXPECT_EQ(later.Channels().size(), 1u);
    later.CancelAll();
    EXPECT_TRUE(later.Pending().empty());
    // The list is empty, yet the id is 3: the counter was read back from the file and survives
    // CancelAll.
    EXPECT_EQ(later.Schedule("channel_id", In(60s)), 3);
    // Holds this object's own calls only, so index 0 is CancelAll and not the first run's
    // RegisterChannel.
    const auto calls = later.Record().Calls();
    EXPECT_EQ(calls[0]["call"], "CancelAll");
    EXPECT_EQ(calls[0]["cancelled"], 1);
}

TEST_F(LocalNotificationsTest, ANotificationIsShownOnceTheClockPassesItsTimeAndARepeatingOneComesBack) {
    LocalNotifications phone;
    phone.RegisterChannel(Channel());
    const auto once = phone.Schedule("channel_id", In(60s));
    const auto weekly = phone.Schedule("channel_id", In(7 * 24h, 7 * 24h));
    // Accepted and given an id like the others; the missing channel shows only when it comes due.
    const auto lost = phone.Schedule("no_such_channel", In(60s));
    clock.Advance(59s);
    engine.Step();
    EXPECT_EQ(phone.Pending().size(), 3u);

    // Now exactly 60 seconds after scheduling, which checks that the due moment itself counts.
    clock.Advance(1s);
    engine.Step();
    ASSERT_EQ(phone.Pending().size(), 1u);
    EXPECT_EQ(phone.Pending()[0].id, weekly);
    auto calls = phone.Record().Calls();
    // Entries are handled in the order they were scheduled, so the Shown of the first comes before
    // the Dropped of the third.
    EXPECT_EQ(calls[calls.size() - 2]["call"], "Shown");
    EXPECT_EQ(calls[calls.size() - 2]["id"], *once);
    EXPECT_EQ(calls.back()["call"], "Dropped");
    EXPECT_EQ(calls.back()["id"], *lost);

    // Due a week after the start, then every week after the time it was due.
    clock.Advance(7 * 24h - 61s);
    // 60 s plus a week less 61 s is one second short of the week, so nothing new is recorded.
    engine.Step();
    EXPECT_EQ(phone.Record().CallNames().back(), "Dropped");
    clock.Advance(1s);
    engine.Step();
    EXPECT_EQ(phone.Record().CallNames().back(), "Shown");
    const std::int64_t firstDue = StartUtcMs + 2 * 3600 * 1000 + 7 * 24 * 3600 * 1000LL;
    EXPECT_EQ(phone.Pending()[0].fireAtLocalMs, firstDue + 7 * 24 * 3600 * 1000LL);
    // Three weeks away from the phone: shown once on return, next due on the week's rhythm.
    clock.Advance(3 * 7 * 24h + 5s);
    engine.Step();
    // The second step finds the next time already in the future, so it must not show the
    // notification again.
    engine.Step();
    // One for the single notification, one for the first week and one for the whole absence.
    EXPECT_EQ(std::ranges::count(phone.Record().CallNames(), std::string("Shown")), 3);
    // It was due at firstDue plus one week and is seen two weeks and 5 s later: 2 + 1 = 3
    // intervals on, four weeks after firstDue.
    EXPECT_EQ(phone.Pending()[0].fireAtLocalMs, firstDue + 4 * 7 * 24 * 3600 * 1000LL);
}

// Each frame of the engine it was made in looks at the phone: one dropped while a second
// engine is current leaves the first all the same.
TEST_F(LocalNotificationsTest, APhoneDroppedBesideASecondEngineLeavesItsOwn) {
    engine::Engine& first = engine;
    auto phone = std::make_unique<LocalNotifications>();
    phone->RegisterChannel(Channel());
    ASSERT_TRUE(phone->Schedule("channel_id", In(1s)));
    {
        // Becomes the current engine, so a removal that went by the current engine would miss the
        // hook held by the first.
        engine::Engine second;
        phone.reset();
        clock.Advance(2s);
        // The notification is overdue by now; a hook left behind would call into the destroyed
        // phone.
        first.StepFrames(2);
    }
    LocalNotifications reopened;
    // Still pending in the file, so no frame showed it after the phone was dropped.
    EXPECT_EQ(reopened.Pending().size(), 1u);
}

TEST_F(LocalNotificationsTest, ThePhoneRefusesTheSchedulesItIsScriptedToRefuse) {
    NotificationsSettings refusing;
    refusing.failFirstSchedules = 1;
    LocalNotifications phone(refusing);
    EXPECT_EQ(phone.Schedule("channel_id", In(60s)), std::nullopt);
    // The first id is still 1, because the refused call used none up.
    EXPECT_EQ(phone.Schedule("channel_id", In(60s)), 1);
    EXPECT_EQ(phone.Record().Calls()[0]["refused"], true);
}

TEST_F(LocalNotificationsTest, AFileThatDoesNotReadIsSetAsideWithOneLineAndThePhoneStartsEmpty) {
    // Besides broken JSON and a wrong top-level type: a nextId of 0, a pending id equal to nextId,
    // a repeated pending id, a negative repeat, an id given as text and a repeated channel id.
    const std::vector<std::string> unreadable{
        "{not json",
        "[]",
        R"({"nextId":0,"channels":[],"pending":[]})",
        R"({"nextId":3,"channels":[],"pending":[{"id":3}]})",
        R"({"nextId":3,"channels":[],"pending":[{"id":1},{"id":1}]})",
        R"({"nextId":3,"channels":[],"pending":[{"id":1,"repeatSeconds":-5}]})",
        R"({"nextId":3,"channels":[],"pending":[{"id":"1"}]})",
        R"({"nextId":3,"channels":[{"id":"a"},{"id":"a"}],"pending":[]})",
    };
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(text);
        const auto path = LocalNotifications::PendingFile();
        ASSERT_TRUE(engine::Files::WriteAllText(path, text));
        // Cleared in each round, so that the count of one below belongs to this text alone.
        log.Clear();
        LocalNotifications phone;
        EXPECT_TRUE(phone.Pending().empty());
        EXPECT_EQ(log.Count("[NOTIFICATIONS]"), 1);
        auto aside = path;
        aside += ".unreadable";
        // The rejected text is kept unchanged under the new name, and the original path is free
        // again.
        EXPECT_EQ(engine::Files::ReadAllText(aside).Value(), text);
        EXPECT_FALSE(engine::Files::Exists(path));
        // Ids start from 1 again: nothing of the rejected file's nextId is taken over.
        EXPECT_EQ(phone.Schedule("channel_id", In(1s)), 1);
        // Schedule has just written a fresh file, which is removed before the next text.
        std::filesystem::remove(path);
    }
}

TEST_F(LocalNotificationsTest, InitialisesDismissesWhatIsShownKeepsTheRescheduleFlagAndTellsTheLaunch) {
    NotificationsSettings settings;
    // The id must not be 0, which would mean that no notification opened the app.
    settings.launchNotification = {4, "Quendle Awaits You", "one", "channel_id"};
    {
        LocalNotifications phone(settings);
        EXPECT_FALSE(phone.IsInitialized());
        NotificationChannel channel = Channel();
        channel.style = NotificationStyle::Popup;
        channel.privacy = LockScreenVisibility::Public;
        phone.Initialize({channel});
        EXPECT_TRUE(phone.IsInitialized());
        EXPECT_EQ(phone.LaunchedBy(), settings.launchNotification);
        ASSERT_EQ(phone.Channels().size(), 1u);
        // Channels keep their enums as numbers: Popup is 1 and Public is 0.
        EXPECT_EQ(phone.Channels()[0].style, 1);
        EXPECT_EQ(phone.Channels()[0].privacy, 0);

        const auto shown = phone.Schedule("channel_id", In(10s));
        const auto kept = phone.Schedule("channel_id", In(600s));
        ASSERT_TRUE(shown && kept);
        phone.SetReschedule(*kept, true);
        // Never given out, so it is recorded with wasPending false and changes nothing.
        phone.SetReschedule(99, true);
        // Past the first notification's 10 s and well before the second's 600 s, so just one is on
        // display.
        clock.Advance(20s);
        engine.Step();
        phone.DismissAllDisplayed();
        // The first call emptied the display, so this one must record 0.
        phone.DismissAllDisplayed();
        const auto calls = phone.Record().Calls();
        std::vector<std::int64_t> dismissed;
        std::vector<bool> wasPending;
        for (const auto& call : calls) {
            if (call["call"] == "DismissAllDisplayed") {
                dismissed.push_back(call["dismissed"].get<std::int64_t>());
            }
            if (call["call"] == "SetReschedule") {
                wasPending.push_back(call["wasPending"].get<bool>());
            }
        }
        EXPECT_EQ(dismissed, (std::vector<std::int64_t>{1, 0}));
        EXPECT_EQ(wasPending, (std::vector<bool>{true, false}));
    }
    // The flag is the phone's, kept with what is pending; the launch and the start are the run's.
    LocalNotifications later;
    // The 600 s notification, the only one left when the first phone went away.
    ASSERT_EQ(later.Pending().size(), 1u);
    EXPECT_TRUE(later.Pending()[0].reschedule);
    EXPECT_FALSE(later.IsInitialized());
    // Made with default settings, whose launch id is 0.
    EXPECT_FALSE(later.LaunchedBy());
}

TEST(NativeClasses, TheNotificationStatusClassAnswersFromTheSettingsAndNoOtherClassExists) {
    // In place before New is called, so that the error for the missing class is captured.
    engine::LogCapture log;
    for (const bool enabled : {true, false}) {
        NotificationsSettings settings;
        settings.notificationsEnabled = enabled;
        engine::Settings::SetCurrent(settings);
        const auto status = NativeObject::New(NotificationStatusClassName);
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->CallBool("areNotificationsEnabled"), enabled);
        // An unknown method gives no answer, which callers can tell apart from false.
        EXPECT_EQ(status->CallBool("areNotificationsOn"), std::nullopt);
    }
    EXPECT_EQ(NativeObject::New("com.example.Missing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no native class \"com.example.Missing\""));
    // Keeps the changed record from reaching later tests.
    engine::Settings::Reset();
}

}  // namespace
}  // namespace device

#include "device/notifications/LocalNotifications.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/files/ScratchDataFolder.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Engine.h"
#include "engine/time/DeviceClock.h"

namespace device {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t StartUtcMs = 1798327800000;

// The phone on a clock the test moves, in a data folder of its own, with the channel in place.
class LocalNotificationsTest : public ::testing::Test {
protected:
    engine::ScratchDataFolder folder{
        "notifications-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};

    static NotificationChannel Channel() {
        return {"channel_id", "Default Channel", NotificationImportance::High, "Generic notifications"};
    }
    LocalNotification In(std::chrono::seconds delay, std::chrono::seconds repeat = 0s) const {
        return {"Quendle", "text", {clock.LocalNowMilliseconds().value + delay.count() * 1000}, "", "",
                "",        repeat};
    }
    engine::ManualDeviceClock clock{{StartUtcMs}, 2h};
    engine::ScopedDeviceClock scopedClock{clock};
};

TEST_F(LocalNotificationsTest, WhatIsPendingOutlivesTheRunAndTheIdsKeepGrowing) {
    {
        LocalNotifications phone;
        phone.RegisterChannel(Channel());
        EXPECT_EQ(phone.Schedule("channel_id", In(60s)), 1);
        EXPECT_EQ(phone.Schedule("channel_id", In(120s)), 2);
        phone.Cancel(1);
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
    EXPECT_EQ(later.Schedule("channel_id", In(60s)), 3);
    const auto calls = later.Record().Calls();
    EXPECT_EQ(calls[0]["call"], "CancelAll");
    EXPECT_EQ(calls[0]["cancelled"], 1);
}

TEST_F(LocalNotificationsTest, ANotificationIsShownOnceTheClockPassesItsTimeAndARepeatingOneComesBack) {
    engine::Engine engine;
    LocalNotifications phone;
    phone.RegisterChannel(Channel());
    const auto once = phone.Schedule("channel_id", In(60s));
    const auto weekly = phone.Schedule("channel_id", In(7 * 24h, 7 * 24h));
    const auto lost = phone.Schedule("no_such_channel", In(60s));
    clock.Advance(59s);
    engine.Step();
    EXPECT_EQ(phone.Pending().size(), 3u);

    clock.Advance(1s);
    engine.Step();
    ASSERT_EQ(phone.Pending().size(), 1u);
    EXPECT_EQ(phone.Pending()[0].id, weekly);
    auto calls = phone.Record().Calls();
    EXPECT_EQ(calls[calls.size() - 2]["call"], "Shown");
    EXPECT_EQ(calls[calls.size() - 2]["id"], *once);
    EXPECT_EQ(calls.back()["call"], "Dropped");
    EXPECT_EQ(calls.back()["id"], *lost);

    // Due a week after the start, then every week after the time it was due.
    clock.Advance(7 * 24h - 61s);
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
    engine.Step();
    EXPECT_EQ(std::ranges::count(phone.Record().CallNames(), std::string("Shown")), 3);
    EXPECT_EQ(phone.Pending()[0].fireAtLocalMs, firstDue + 4 * 7 * 24 * 3600 * 1000LL);
}

// Each frame of the engine it was made in looks at the phone: one dropped while a second
// engine is current leaves the first all the same.
TEST_F(LocalNotificationsTest, APhoneDroppedBesideASecondEngineLeavesItsOwn) {
    engine::Engine first;
    auto phone = std::make_unique<LocalNotifications>();
    phone->RegisterChannel(Channel());
    ASSERT_TRUE(phone->Schedule("channel_id", In(1s)));
    {
        engine::Engine second;
        phone.reset();
        clock.Advance(2s);
        first.StepFrames(2);
    }
    LocalNotifications reopened;
    EXPECT_EQ(reopened.Pending().size(), 1u);
}

TEST_F(LocalNotificationsTest, ThePhoneRefusesTheSchedulesItIsScriptedToRefuse) {
    LocalNotifications phone(NotificationsSettings{1});
    EXPECT_EQ(phone.Schedule("channel_id", In(60s)), std::nullopt);
    EXPECT_EQ(phone.Schedule("channel_id", In(60s)), 1);
    EXPECT_EQ(phone.Record().Calls()[0]["refused"], true);
}

TEST_F(LocalNotificationsTest, AFileThatDoesNotReadIsSetAsideWithOneLineAndThePhoneStartsEmpty) {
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
        engine::LogCapture log;
        LocalNotifications phone;
        EXPECT_TRUE(phone.Pending().empty());
        EXPECT_EQ(log.Count("[NOTIFICATIONS]"), 1);
        auto aside = path;
        aside += ".unreadable";
        EXPECT_EQ(engine::Files::ReadAllText(aside).Value(), text);
        EXPECT_FALSE(engine::Files::Exists(path));
        EXPECT_EQ(phone.Schedule("channel_id", In(1s)), 1);
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace device

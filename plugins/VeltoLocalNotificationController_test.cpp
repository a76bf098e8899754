/*
 * Checks the notification controller against a phone object that records the calls made on it and
 * lists what is pending. The fixture installs that phone as the current service, and the harness
 * gives a fixed start time and UTC offset, so fire times can be compared exactly. The controller
 * is a shared instance, so the fixture disposes of it after each test and the initialised flag
 * does not carry over.
 */
#include "plugins/VeltoLocalNotificationController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "device/notifications/LocalNotifications.h"
#include "engine/files/Files.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"

namespace velto {
namespace {

using namespace std::chrono_literals;

class VeltoLocalNotificationControllerTest : public ::testing::Test, public engine::EngineHarness {
protected:
    static engine::EngineHarnessOptions Options() {
        engine::EngineHarnessOptions options;
        options.frameTime = engine::EngineOptions{}.frameTime;
        options.start = {1798327800000};
        options.utcOffset = 3h;
        return options;
    }

    VeltoLocalNotificationControllerTest() : EngineHarness(Options()) {
        _phone.emplace();
        // The service pointer refers to the object inside the optional, so the phone has to be
        // emplaced first.
        device::Notifications::SetCurrent(&*_phone);
    }
    ~VeltoLocalNotificationControllerTest() override {
        // The harness is a base class and outlives this body, so the controller is destroyed while
        // its world still exists. The current pointer is cleared before the phone it refers to
        // goes.
        VeltoLocalNotificationController::Dispose();
        device::Notifications::SetCurrent(nullptr);
        _phone.reset();
    }
    device::LocalNotifications& Phone() { return *_phone; }

    std::optional<device::LocalNotifications> _phone;
};

TEST_F(VeltoLocalNotificationControllerTest, NothingIsScheduledBeforeTheOneInitialisationOnTheChannel) {
    VeltoLocalNotificationController* plugin = VeltoLocalNotificationController::Instance();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->GetGameObject().Name(), "_VeltoLocalNotificationController");
    EXPECT_EQ(plugin->ScheduleNotification("T", "x", "", 60s, "", "", "", false), std::nullopt);
    EXPECT_TRUE(Phone().Pending().empty());

    plugin->Initialize(true);
    plugin->Initialize(true);
    // One call of each kind shows that the second Initialize did nothing and that the refused
    // schedule never reached the phone.
    EXPECT_EQ(Phone().Record().CallNames(), (std::vector<std::string>{"RegisterChannel", "CancelAll"}));
    const auto channel = Phone().Record().Calls()[0];
    EXPECT_EQ(channel["id"], "channel_id");
    EXPECT_EQ(channel["name"], "Default Channel");
    EXPECT_EQ(channel["description"], "Generic notifications");
    EXPECT_EQ(channel["importance"], static_cast<int>(device::NotificationImportance::High));

    const auto weekly = plugin->ScheduleNotification("T", "x", "sub", 7 * 24h, "small", "", "data", true);
    EXPECT_EQ(weekly, "1");
    const auto& pending = Phone().Pending().back();
    // The 3 h offset plus 168 h of delay is 171 h, so the local fire time is 615600000 ms past the
    // start.
    EXPECT_EQ(pending.fireAtLocalMs, 1798327800000 + (3 + 7 * 24) * 3600 * 1000LL);
    EXPECT_EQ(pending.repeatSeconds, 7 * 24 * 3600);
    EXPECT_EQ(pending.smallIcon, "small");
    EXPECT_EQ(pending.intentData, "data");
}

TEST_F(VeltoLocalNotificationControllerTest, OnlyAWholeDecimalIdCancels) {
    VeltoLocalNotificationController* plugin = VeltoLocalNotificationController::Instance();
    plugin->CancelNotification("1");
    plugin->CancelAllNotifications();
    EXPECT_TRUE(Phone().Record().Calls().empty()) << "cancelled before initialisation";
    plugin->Initialize(false);
    ASSERT_EQ(plugin->ScheduleNotification("T", "x", "", 60s, "", "", "", false), "1");
    // Empty text, a number with text after it, a value beyond int and a word without digits: each
    // has to leave notification 1 pending.
    for (const char* text : {"", "1.0", "0x1", "99999999999", "one"}) {
        plugin->CancelNotification(text);
    }
    EXPECT_EQ(Phone().Pending().size(), 1u);
    plugin->CancelNotification("1");
    EXPECT_TRUE(Phone().Pending().empty());
}

}  // namespace
}  // namespace velto

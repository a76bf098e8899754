/*
 * Runs the reminder add-on inside a started framework and checks three outlets: the phone's
 * pending reminders, the external game events and the log. The fixture writes remote values into
 * the A/B asset, installs a local phone and moves the device clock. A test therefore calls Remote
 * first, then Start, then SetLocalNow and Pause. The cases cover both scheduling modes, unreadable
 * times, a launch from a reminder, a second copy, the remote switch and a resume before the
 * framework's start.
 */
#include "framework/economy_ui/notification/NotificationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/notifications/LocalNotifications.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/json/JsonValue.h"
#include "engine/settings/Settings.h"
#include "framework/core/GameEventManager.h"
#include "framework/core/ModuleBindingFixture.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/data/DataFixture.h"
#include "framework/economy_ui/notification/NotificationInitializer.h"
#include "framework/economy_ui/notification/NotificationInstaller.h"
#include "framework/host_modules/HostModules.h"

namespace NorvoExternals::NorvoNotification {
namespace {

using norvo::GameEventData;
using Events = std::vector<GameEventData>;

// The game-event module, noting every external event (game event 38) from the first frame on.
class NotingGameEvents final : public norvo::GameEventManager {
public:
    // Copies the event and then passes it on to the base module, so dispatching goes on as usual.
    // A null payload is forwarded but not noted.
    void DispatchGameEvent(norvo::GameEventType type, const GameEventData* data) override {
        if (type == norvo::GameEventType::OnExternalEventCallback && data != nullptr) {
            external.push_back(*data);
        }
        norvo::GameEventManager::DispatchGameEvent(type, data);
    }
    Events external;
};

constexpr std::int64_t HourMs = 3'600'000;
// Local midnight starting 2026-12-28, counted like a Unix time.
constexpr std::int64_t MidnightLocalMs = 1'798'416'000'000;

// The framework started against the publisher peer with the add-on's installer, its remote
// values the declared defaults of the A/B asset (as the test sets them), the phone's local
// notifications on the fixture's data folder and a device clock the test moves.
class NotificationRun : public norvo::testing::DataFixture {
protected:
    // The four contents are equal because the body is drawn at random; any draw then gives "one".
    // The noting module is bound here in the game-event module's role, so the add-on's events land
    // in it.
    NotificationRun() : DataFixture(norvo::HostModuleInstallers()) {
        options.extraInstallers.push_back(std::make_shared<NotificationInstaller>());
        options.extraInstallers.push_back(
            std::make_shared<norvo::testing::BindInstance<norvo::IGameEventManager>>(events));
        Remote({{"notificationActive", true},
                {"localTimeNotificationActive", false},
                {"retentionNotification_delay", 24},
                {"retentionNotification1_content", "one"},
                {"retentionNotification2_content", "one"},
                {"retentionNotification3_content", "one"},
                {"retentionNotification4_content", "one"}});
    }
    ~NotificationRun() override {
        // The engine goes first: the controller keeps a raw pointer to the phone, and the phone
        // member is freed only after this body has run.
        engine.Shutdown();
        device::Notifications::SetCurrent(nullptr);
    }

    // Sets the declared defaults of these remote keys.
    void Remote(const engine::JsonValue& values) {
        // Edits the asset on disk, so it has to be called before Start, when the add-on reads its
        // values. Keys not named in the argument keep what they had, which lets a test change a
        // few of the constructor's values.
        const auto path = folder / "assets" / "config" / "ABTestingSettings.json";
        engine::JsonValue asset = engine::JsonValue::parse(*engine::Files::ReadAllText(path));
        for (auto& [member, list] : asset.items()) {
            // Only lists hold variants; other members of the asset are left as they are.
            if (!list.is_array()) {
                continue;
            }
            for (auto& variant : list) {
                // An entry without a _variantKey reads as an empty key, which the callers' values
                // do not contain, so it is skipped.
                if (variant.is_object() && values.contains(variant.value("_variantKey", ""))) {
                    variant["_defaultValue"] = values.at(variant.value("_variantKey", ""));
                }
            }
        }
        WriteAsset("ABTestingSettings", asset.dump());
    }
    norvo::NorvoGameManager& Start(device::NotificationsSettings settings = {}) {
        engine::Settings::SetCurrent(settings);
        // The phone must be current before the framework starts, because the controller fetches it
        // while handling the start event.
        phone = std::make_unique<device::LocalNotifications>(settings);
        device::Notifications::SetCurrent(phone.get());
        return StartFramework();
    }
    void SetLocalNow(std::int64_t localMs) {
        // The clock is set in UTC, so the offset is taken off: at two hours ahead, local 10:00 is
        // set as 08:00.
        clock.Set(engine::UnixMilliseconds{localMs - std::chrono::milliseconds(clock.UtcOffset()).count()});
    }
    // One full trip to the background and back: the first call schedules, the second clears the
    // shown notifications and reports a launch, if there was one.
    void Pause() {
        engine.SetPaused(true);
        engine.SetPaused(false);
    }
    std::vector<device::PendingNotification> Reminders() const {
        std::vector<device::PendingNotification> own;
        for (const auto& pending : phone->Pending()) {
            // Filters by the add-on's channel, so a reminder of the game is not counted.
            if (pending.channelId == NotificationController::ChannelId) {
                own.push_back(pending);
            }
        }
        return own;
    }
    // An event is a flat list whose first element is its name; the rest are keys and values in
    // turn.
    Events Named(const std::string& name) const {
        Events found;
        for (const auto& event : events->external) {
            if (!event.empty() && event.front() == name) {
                found.push_back(event);
            }
        }
        return found;
    }
    std::string Session() { return std::to_string(Tracking().SessionID()); }
    // The expected payload in the exact order it is sent, since the lists are compared element by
    // element.
    GameEventData Scheduled(int id, const std::string& delivery, const char* type) {
        return {"Notification_Scheduled",
                "session_id",
                Session(),
                "notification_id",
                std::to_string(id),
                "notification_title",
                "Quendle Awaits You",
                "notification_body",
                "one",
                "notification_delivery_time",
                delivery,
                "notification_type",
                type};
    }

    std::shared_ptr<NotingGameEvents> events = std::make_shared<NotingGameEvents>();
    std::unique_ptr<device::LocalNotifications> phone;
};

TEST_F(NotificationRun, InDelayModeEachPauseReplacesItsOwnReminderAndTheGamesRemindersStay) {
    Start();
    device::LocalNotification lives;
    lives.title = "Lives";
    lives.text = "Your lives are full";
    // Set later than both of the add-on's reminders, at 34 and 35 hours, so it is still waiting
    // when they are checked.
    lives.fireTime = {MidnightLocalMs + 40 * HourMs};
    const auto game = phone->Schedule("game_channel", lives);
    ASSERT_TRUE(game);

    SetLocalNow(MidnightLocalMs + 10 * HourMs);
    Pause();
    ASSERT_EQ(Reminders().size(), 1u);
    const device::PendingNotification first = Reminders().front();
    // Paused at 10:00 with a delay of 24 hours: 10 + 24 = 34 hours after the first midnight, or
    // 12/29 10:00.
    EXPECT_EQ(first.fireAtLocalMs, MidnightLocalMs + 34 * HourMs);
    EXPECT_EQ(first.title, "Quendle Awaits You");
    EXPECT_EQ(first.text, "one");
    EXPECT_TRUE(first.reschedule);

    SetLocalNow(MidnightLocalMs + 11 * HourMs);
    Pause();
    ASSERT_EQ(Reminders().size(), 1u);
    // A different id shows that a new reminder was scheduled in place of the old one.
    EXPECT_NE(Reminders().front().id, first.id);
    EXPECT_EQ(Reminders().front().fireAtLocalMs, MidnightLocalMs + 35 * HourMs);
    // One of the game's and one of the add-on's; a blanket cancel would have left only one.
    EXPECT_EQ(phone->Pending().size(), 2u);
    EXPECT_EQ(phone->Pending().front().id, *game);

    // Replacing a reminder does not withdraw its event, so both schedules are reported in order.
    EXPECT_EQ(Named("Notification_Scheduled"),
              (Events{Scheduled(first.id, "12/29/2026 10:00:00", "constant_delay_based"),
                      Scheduled(Reminders().front().id, "12/29/2026 11:00:00", "constant_delay_based")}));
    // The phone's record: the channel as the add-on sets it, then the cancels of its own only.
    std::vector<engine::JsonValue> channels, cancels;
    for (const engine::JsonValue& call : phone->Record().Calls()) {
        if (call.value("call", "") == "RegisterChannel") {
            channels.push_back(call);
        }
        if (call.value("call", "") == "Cancel" || call.value("call", "") == "CancelAll") {
            cancels.push_back(call);
        }
    }
    ASSERT_EQ(channels.size(), 1u);
    // The call's sequence number depends on what was recorded before it, so it is dropped ahead of
    // the text comparison.
    channels[0].erase("seq");
    EXPECT_EQ(channels[0].dump(),
              R"({"call":"RegisterChannel","id":"Notification_Android_Channel","name":"Norvo_Notifications",)"
              R"("importance":1,"description":"Norvo_Notifications","showsBadge":true,"lights":false,)"
              R"("vibrates":true,"highPriority":false,"style":1,"privacy":0})");
    // Two pauses give one cancel, because at the first pause no id was stored. CancelAll calls are
    // collected too, so one would fail this count.
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0].value("id", 0), first.id);
}

TEST_F(NotificationRun, InTimeOfDayModeTheReminderIsTodayUnlessLessThanTheToleranceRemains) {
    Remote({{"localTimeNotificationActive", true},
            {"localNotificationTime", "20:00"},
            {"localNotificationToleranceTime", "01:00"}});
    Start();
    struct Case {
        std::int64_t pausedAt;
        const char* delivery;
    };
    // With 20:00 and one hour of tolerance: 18:30 leaves 90 minutes, so today; 19:30 leaves only
    // 30, so tomorrow; at 21:00 the time has passed, so tomorrow.
    const Case cases[] = {
        {MidnightLocalMs + 18 * HourMs + HourMs / 2, "12/28/2026 20:00:00"},
        {MidnightLocalMs + 19 * HourMs + HourMs / 2, "12/29/2026 20:00:00"},
        {MidnightLocalMs + 21 * HourMs, "12/29/2026 20:00:00"},
    };
    Events expected;
    for (const Case& c : cases) {
        SetLocalNow(c.pausedAt);
        Pause();
        // Each pause replaces the reminder of the case before, so there is one at a time while the
        // events add up.
        ASSERT_EQ(Reminders().size(), 1u);
        expected.push_back(Scheduled(Reminders().front().id, c.delivery, "local_time_based"));
    }
    EXPECT_EQ(Named("Notification_Scheduled"), expected);
    // The second and third cases move to the next day; the first does not.
    EXPECT_EQ(log.Count("[Notification] Scheduling for the next day"), 2);
}

TEST_F(NotificationRun, AnUnusableToleranceOrTimeOfDaySchedulesAndReportsNothing) {
    // Both values are unreadable, but the tolerance is read first, so its message is the one
    // expected.
    Remote({{"localTimeNotificationActive", true},
            {"localNotificationTime", "8pm"},
            {"localNotificationToleranceTime", "1h"}});
    Start();
    Pause();
    EXPECT_TRUE(
        log.Contains("[Notification] tolerance format should be 'HH:mm', etc '01:00' meaning 1 hour"));
    EXPECT_TRUE(Reminders().empty());
    EXPECT_TRUE(Named("Notification_Scheduled").empty());
}

TEST_F(NotificationRun, AnUnreadableTimeOfDaySchedulesAndReportsNothing) {
    // The tolerance keeps the asset's own value, which must be readable for the check to get as
    // far as the hour 25.
    Remote({{"localTimeNotificationActive", true}, {"localNotificationTime", "25:00"}});
    Start();
    Pause();
    EXPECT_TRUE(log.Contains("[Notification] localNotificationTime should be a time of day"));
    EXPECT_TRUE(Reminders().empty());
    EXPECT_TRUE(Named("Notification_Scheduled").empty());
}

TEST_F(NotificationRun, AStartFromAReminderReportsItAndTheStatusCarriesTheBridgesAnswer) {
    device::NotificationsSettings settings;
    settings.notificationsEnabled = false;
    settings.launchNotification = {7, "Quendle Awaits You", "one", NotificationController::ChannelId};
    Start(settings);
    EXPECT_TRUE(NotificationController::NotificationDataExist());
    // Comparing the whole list also fixes the order: the callback comes before the status. "False"
    // comes from the disabled setting above.
    EXPECT_EQ(events->external, (Events{{"Notification_Callback", "session_id", Session(), "notification_id",
                                         "7", "notification_title", "Quendle Awaits You", "notification_body",
                                         "one", "notification_channel", NotificationController::ChannelId},
                                        {"Notification_Status", "session_id", Session(), "platform",
                                         "Android", "notification_status", "False"}}));
    // Each resume clears the shown notifications and reports the launch again.
    Pause();
    // One from the start and one from the resume.
    EXPECT_EQ(Named("Notification_Callback").size(), 2u);
}

TEST_F(NotificationRun, APlainStartReportsNoCallbackAndASecondCopyRemovesItself) {
    Start();
    EXPECT_FALSE(NotificationController::NotificationDataExist());
    EXPECT_TRUE(Named("Notification_Callback").empty());
    EXPECT_EQ(Named("Notification_Status"), (Events{{"Notification_Status", "session_id", Session(),
                                                     "platform", "Android", "notification_status", "True"}}));
    EXPECT_TRUE(log.Contains("[Notification] User did not launch app by tapping the notification"));

    // Adds a second controller beside the installed one; the frames give it time to wake and its
    // destruction time to take effect.
    NotificationInitializer::Init();
    engine.StepFrames(2);
    EXPECT_EQ(engine.GetWorld().FindObjectsOfType<NotificationController>(true).size(), 1u);
    Pause();
    EXPECT_EQ(Reminders().size(), 1u);
    // A surviving copy would have scheduled and reported a second time.
    EXPECT_EQ(Named("Notification_Scheduled").size(), 1u);
}

TEST_F(NotificationRun, OffRemotelyTheAddOnStaysInert) {
    Remote({{"notificationActive", false}});
    Start();
    Pause();
    // This message comes from the start. The pause stops earlier, at the manager that was never
    // initialized, and logs the next one.
    EXPECT_TRUE(log.Contains("[Notification] Notification remote setting is NOT ACTIVE"));
    EXPECT_TRUE(log.Contains("[Notification] Notification manager is NOT initialized"));
    EXPECT_TRUE(events->external.empty());
    EXPECT_FALSE(phone->IsInitialized());
    EXPECT_TRUE(phone->Pending().empty());
}

TEST_F(NotificationRun, AResumeBeforeTheFrameworksStartSendsNothing) {
    device::NotificationsSettings settings;
    // A launch is there to be reported, so the empty event list shows that the resume held it
    // back.
    settings.launchNotification = {7, "t", "b", NotificationController::ChannelId};
    engine::Settings::SetCurrent(settings);
    phone = std::make_unique<device::LocalNotifications>(settings);
    device::Notifications::SetCurrent(phone.get());
    // Boots the scene without Start, which would also start the framework; the controller is awake
    // but has not had its start event.
    engine.Boot("Framework");
    Pause();
    EXPECT_FALSE(norvo::NorvoGameManager::Instance()->Started());
    EXPECT_TRUE(events->external.empty());
    EXPECT_TRUE(log.Contains("[Notification] Notification manager is NOT initialized"));
}

}  // namespace
}  // namespace NorvoExternals::NorvoNotification

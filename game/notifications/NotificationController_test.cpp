/*
 * Checks the reminders through the controller, the plugin, the stored ids and a local phone whose
 * pending list and call record the tests read. The fixture steps the engine in frames of a tenth
 * of a second, and Launch puts a new phone and controller over the same preferences, as a
 * restarted game would find them. The tests cover what a launch cancels, the wait before the
 * free-gift reminders, the border between scheduling and only cancelling, and calls made before
 * Start or with an odd stored id.
 */
#include "game/notifications/NotificationController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "device/notifications/LocalNotifications.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "plugins/VeltoLocalNotificationController.h"

namespace quendle {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t StartUtcMs = 1798327800000;
// In milliseconds, like the fire times it is added to.
constexpr std::int64_t Day = 86400 * 1000LL;
constexpr const char* GiftText = "🎁 Come and Claim Free Golds! 🎁";

engine::EngineHarnessOptions TenthOfASecondFrames() {
    engine::EngineHarnessOptions options;
    // Wait counts on this length: ten frames to a second.
    options.frameTime = 100ms;
    options.start = {StartUtcMs};
    return options;
}

// A run of the game's reminders on the local phone, with a clock the test moves. `Launch` is a
// new run: a new phone over the same data folder, and a new controller.
class NotificationControllerTest : public ::testing::Test, public engine::EngineHarness {
protected:
    NotificationControllerTest() : EngineHarness(TenthOfASecondFrames()) {}
    // The body runs before the harness is destroyed, so the controller goes while its world still
    // exists.
    ~NotificationControllerTest() override { Quit(); }

    // With `start` false no frame is stepped, so the controller exists but its Start hasn't run.
    NotificationController& Launch(bool start = true) {
        Quit();
        phone.emplace();
        device::Notifications::SetCurrent(&*phone);
        controller =
            &engine.GetWorld().CreateObject("NotificationController").AddComponent<NotificationController>();
        if (start) {
            engine.Step();
        }
        return *controller;
    }
    void Quit() {
        // The phone is reset only after SetCurrent has dropped the pointer to it. The first Launch
        // also comes through here, with no controller yet, hence the null check.
        velto::VeltoLocalNotificationController::Dispose();
        if (controller != nullptr) {
            engine.GetWorld().Destroy(controller->GetGameObject());
            controller = nullptr;
        }
        device::Notifications::SetCurrent(nullptr);
        phone.reset();
    }
    // Adding 0.5 rounds to the nearest frame; the cast alone would lose a frame if the product
    // fell just short of a whole number.
    void Wait(double gameSeconds) { engine.StepFrames(static_cast<int>(gameSeconds * 10 + 0.5)); }

    std::vector<device::PendingNotification> PendingWithText(const std::string& text) const {
        std::vector<device::PendingNotification> found;
        std::copy_if(phone->Pending().begin(), phone->Pending().end(), std::back_inserter(found),
                     [&](const device::PendingNotification& p) { return p.text == text; });
        return found;
    }
    // Ids are compared as text because the preferences store them so. An empty or non-numeric
    // value therefore matches nothing.
    std::optional<device::PendingNotification> PendingUnder(std::string_view key) const {
        const std::string id = preferences.GetString(key);
        for (const auto& pending : phone->Pending()) {
            if (std::to_string(pending.id) == id) {
                return pending;
            }
        }
        return std::nullopt;
    }
    std::int64_t LocalNow() const { return clock.LocalNowMilliseconds().value; }

    std::optional<device::LocalNotifications> phone;
    NotificationController* controller = nullptr;
};

TEST_F(NotificationControllerTest, ALaunchCancelsWhatIsPendingAlsoWhatAnEarlierRunLeft) {
    NotificationController& first = Launch();
    first.SetLifeFullNotification(600);
    first.SetTournamentFinishNotification(3600);
    ASSERT_EQ(phone->Pending().size(), 2u);

    Launch();
    EXPECT_TRUE(phone->Pending().empty());
    const auto calls = phone->Record().Calls();
    // The record belongs to the new phone, so the first run's scheduling isn't in it. The two
    // cancelled reminders are the ones that run left behind.
    ASSERT_EQ(phone->Record().CallNames(), (std::vector<std::string>{"RegisterChannel", "CancelAll"}));
    EXPECT_EQ(calls[1]["cancelled"], 2);
}

TEST_F(NotificationControllerTest, TheFreeGiftRemindersComeTenSecondsOfGameTimeAfterAStartAndMoveOnEachOne) {
    NotificationController& reminders = Launch();
    reminders.RegisterNotification();
    EXPECT_TRUE(reminders.IsRegisterCompleted());
    reminders.StartRoutine(reminders.ScheduleNotifications());
    // Game time: a slowed game waits longer in real time.
    engine::Time::SetTimeScale(0.5);
    // At half speed, 19.6 s of frames make 9.8 s of game time, just short of the 10 s wait; 0.8 s
    // more brings it to 10.2 s.
    Wait(19.6);
    EXPECT_TRUE(phone->Pending().empty());
    Wait(0.8);
    engine::Time::SetTimeScale(1.0);
    ASSERT_EQ(phone->Pending().size(), 3u);
    // Stepping frames doesn't move this clock, only the test does, so the fire times can be
    // compared exactly although some frames have passed since the scheduling.
    const std::int64_t scheduledAt = LocalNow();
    for (const int day : {1, 3, 7}) {
        SCOPED_TRACE(day);
        const auto pending = PendingUnder(NotificationController::FreeGiftNotificationIdKey(day));
        ASSERT_TRUE(pending);
        EXPECT_EQ(pending->title, "Quendle");
        EXPECT_EQ(pending->text, GiftText);
        EXPECT_EQ(pending->fireAtLocalMs, scheduledAt + day * Day);
        EXPECT_EQ(pending->repeatSeconds, day == 7 ? 7 * 86400 : 0);
        EXPECT_EQ(pending->smallIcon, "ic_stat_onesignal_default");
        EXPECT_EQ(pending->largeIcon, "ic_onesignal_large_icon_default");
        EXPECT_EQ(pending->intentData, "");
    }
    // Ids count up from 1: days 1, 3 and 7 took 1, 2 and 3, so the next two rounds store 4 and
    // then 7 under day 1.
    EXPECT_EQ(preferences.GetString("Day1NotificationId"), "1");

    // Two focus gains within the wait: two reschedules, one reminder a day left, the later one.
    clock.Advance(1h);
    engine.SetFocused(false);
    engine.SetFocused(true);
    Wait(3);
    engine.SetFocused(false);
    engine.SetFocused(true);
    // This makes 9.8 s since the first focus gain, so nothing has changed yet. Another 0.4 s
    // completes the first routine's wait, and the 3 s after that complete the second's, which
    // began 3 s later.
    Wait(6.8);
    EXPECT_EQ(preferences.GetString("Day1NotificationId"), "1");
    Wait(0.4);
    EXPECT_EQ(preferences.GetString("Day1NotificationId"), "4");
    EXPECT_EQ(PendingWithText(GiftText).size(), 3u);
    Wait(3);
    ASSERT_EQ(PendingWithText(GiftText).size(), 3u);
    EXPECT_EQ(preferences.GetString("Day1NotificationId"), "7");
    EXPECT_EQ(PendingUnder("Day1NotificationId")->fireAtLocalMs, LocalNow() + Day);

    // The weekly one, left alone, comes back a week after it came.
    const std::int64_t weekly = PendingUnder("Day7NotificationId")->fireAtLocalMs;
    // Moves the clock exactly to the weekly reminder's time; the step then lets the phone show it.
    clock.Advance(std::chrono::milliseconds(weekly - LocalNow()));
    engine.Step();
    clock.Advance(7 * 24h);
    engine.Step();
    const auto calls = phone->Record().Calls();
    const auto shownWeekly = std::count_if(calls.begin(), calls.end(), [&](const engine::JsonValue& call) {
        return call["call"] == "Shown" &&
               std::to_string(call["id"].get<int>()) == preferences.GetString("Day7NotificationId");
    });
    // Once at its first time and once a week later, both under the same stored id.
    EXPECT_EQ(shownWeekly, 2);
}

TEST_F(NotificationControllerTest, EachReminderCancelsTheOneBeforeAndComesOnlyWhileItsTimeIsAhead) {
    NotificationController& reminders = Launch();
    // One call of a setter and what it should leave pending. No value in `firesInSeconds` means
    // that the call only cancels.
    struct Case {
        std::string key;
        void (NotificationController::*set)(int);
        int seconds;
        std::optional<std::int64_t> firesInSeconds;
        const char* title;
        const char* text;
    };
    // Each reminder has a case with its time ahead and one without. The "last hours" pair sits
    // right at the border: six hours are 21600 s, so 21601 leaves 1 s and 21600 leaves none.
    const std::vector<Case> cases{
        {"LifeFullNotificationId", &NotificationController::SetLifeFullNotification, 5400, 5400, "Quendle",
         "❤️ Life is Full ❤️"},
        {"LifeFullNotificationId", &NotificationController::SetLifeFullNotification, 0, std::nullopt, "", ""},
        {"TournamentAboutToFinishNotificationId",
         &NotificationController::SetTournamentAboutToFinishNotification, 21601, 1, "Hurry Up!",
         "🎁 Last hours of Brick Tournament! 🎁"},
        {"TournamentAboutToFinishNotificationId",
         &NotificationController::SetTournamentAboutToFinishNotification, 21600, std::nullopt, "", ""},
        {"TournamentFinishNotificationId", &NotificationController::SetTournamentFinishNotification, 90, 90,
         "Brick Tournament Finished!", "🎁 Come and get your reward! 🎁"},
        {"TournamentFinishNotificationId", &NotificationController::SetTournamentFinishNotification, -1,
         std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " " + std::to_string(c.seconds));
        (reminders.*c.set)(c.seconds + 30000);  // one to replace
        // The extra 30000 s keep the first reminder in the future even for the cases that only
        // cancel: -1 becomes 29999.
        ASSERT_TRUE(PendingUnder(c.key));
        const std::size_t before = phone->Pending().size();
        (reminders.*c.set)(c.seconds);
        const auto pending = PendingUnder(c.key);
        if (!c.firesInSeconds) {
            EXPECT_FALSE(pending);
            // One fewer pending shows that the old reminder went and no new one came.
            EXPECT_EQ(phone->Pending().size(), before - 1);
            continue;
        }
        ASSERT_TRUE(pending);
        // An unchanged count shows that the new reminder replaced the old one instead of joining
        // it.
        EXPECT_EQ(phone->Pending().size(), before);
        EXPECT_EQ(pending->fireAtLocalMs, LocalNow() + *c.firesInSeconds * 1000);
        EXPECT_EQ(pending->title, c.title);
        EXPECT_EQ(pending->text, c.text);
    }
}

TEST_F(NotificationControllerTest, BeforeTheLaunchNothingIsScheduledAndAStoredIdThatIsNoIntIsLeftAlone) {
    NotificationController& reminders = Launch(false);
    reminders.SetLifeFullNotification(600);
    EXPECT_TRUE(phone->Pending().empty());
    // The key is written although nothing was scheduled; its empty text records that no id was
    // given.
    EXPECT_TRUE(preferences.HasKey("LifeFullNotificationId"));
    EXPECT_EQ(preferences.GetString("LifeFullNotificationId"), "");

    // The controller's Start runs in this step and initializes the plugin, so the same call now
    // schedules.
    engine.Step();
    reminders.SetLifeFullNotification(600);
    ASSERT_EQ(phone->Pending().size(), 1u);
    preferences.SetString("LifeFullNotificationId", "1x");
    // "1x" names no notification, so the reminder set before stays pending beside the new one.
    reminders.SetLifeFullNotification(900);
    EXPECT_EQ(phone->Pending().size(), 2u) << "the id that is no int cancelled something";
    EXPECT_EQ(phone->Record().CallNames().back(), "Schedule");
}

}  // namespace
}  // namespace quendle

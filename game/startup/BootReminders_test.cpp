// The reminders and the push registration of a whole boot on the phone's stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/notifications/LocalNotifications.h"
#include "device/notifications/PendingNotifications.h"
#include "device/push/LocalPushService.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "plugins/VeltoLogController.h"
#include "tests/harness/GameHarness.h"

namespace quendle {
namespace {

// Distinctive values, so finding either one in a log line can only mean that the registration
// wrote it there.
constexpr const char* UserId = "boot-push-user-41";
constexpr const char* Token = "boot-push-token-97";

class BootRemindersTest : public ::testing::Test, public testing::GameHarness {
protected:
    // The settings have to be current before the game boots, so they are set on construction. The
    // script has one step: after two seconds the push service reports a subscription with this
    // user id and token.
    BootRemindersTest() {
        device::PushServiceSettings push;
        device::PushScriptStep subscribe;
        subscribe.afterSeconds = 2.0;
        subscribe.kind = "subscription";
        subscribe.subscribed = true;
        subscribe.userId = UserId;
        subscribe.pushToken = Token;
        push.script = {subscribe};
        engine::Settings::SetCurrent(push);
    }

    std::vector<engine::JsonValue> Calls() const {
        std::vector<engine::JsonValue> calls;
        const auto text = engine::Files::ReadAllText(DataFolder() / "device" / "notifications.jsonl");
        std::size_t start = 0;
        for (std::size_t end; text && (end = text->find('\n', start)) != std::string::npos; start = end + 1) {
            calls.push_back(engine::Json::Parse(text->substr(start, end - start)).Value());
        }
        return calls;
    }
};

TEST_F(BootRemindersTest, ABootCancelsWhatAnEarlierRunLeftAndSchedulesTheRemindersAfterTheMenuStarts) {
    device::PendingNotifications left;
    // Numbering continues above the ids 5 and 7 left pending here, so the reminders of this boot
    // are expected to take 8, 9 and 10.
    left.nextId = 8;
    for (const int id : {5, 7}) {
        device::PendingNotification old;
        old.id = id;
        old.channelId = "channel_id";
        // A day ahead, 86,400,000 milliseconds, so both are still waiting when the boot cancels
        // them.
        old.fireAtLocalMs = clock.LocalNowMilliseconds().value + 86400 * 1000;
        left.pending.push_back(old);
    }
    // Written before the game is installed, so the boot finds it as the state of an earlier run.
    ASSERT_TRUE(engine::Files::WriteAllText(device::LocalNotifications::PendingFile(), left.ToText()));

    InstallGame();
    engine.Boot("BootScene");
    ASSERT_GT(FramesUntilScene("MenuScene"), 0);
    // The locator turns the studio logger off as it wakes; on from here, every line it could
    // write about the registration is seen.
    velto::VeltoLogController::IsLoggingEnabled = true;
    auto calls = Calls();
    // Guards the two indexed reads below. The exact count is checked after them, and a third call
    // would mean that a reminder was scheduled too early.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0]["call"], "RegisterChannel");
    EXPECT_EQ(calls[1]["call"], "CancelAll");
    EXPECT_EQ(calls[1]["cancelled"], 2);
    EXPECT_EQ(calls.size(), 2u) << "scheduled before the wait";

    // Long enough for both the wait before scheduling and the push script's two seconds, since the
    // checks below need both to have happened.
    engine.StepFrames(1100);
    calls = Calls();
    std::vector<int> ids;
    for (const auto& call : calls) {
        if (call["call"] == "Schedule") {
            EXPECT_EQ(call["text"], "🎁 Come and Claim Free Golds! 🎁");
            ids.push_back(call["id"].get<int>());
        }
    }
    // Cancelling the old reminders does not restart the numbering. The first id is stored as text
    // for day 1 and the last for day 7.
    EXPECT_EQ(ids, (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(preferences.GetString("Day1NotificationId"), "8");
    EXPECT_EQ(preferences.GetString("Day7NotificationId"), "10");

    EXPECT_EQ(preferences.GetString("PushUserId"), UserId);
    EXPECT_EQ(preferences.GetInt("OneSignalNotificationSubscribeStatus"), 1);
    EXPECT_TRUE(log.Contains("The push user id and push token changed"));
    // The log may say that the registration changed, but no line may carry the user id or the
    // token itself.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find(UserId), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find(Token), std::string::npos) << line.message;
    }
}

}  // namespace
}  // namespace quendle

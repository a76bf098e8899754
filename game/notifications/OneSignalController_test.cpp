/*
 * Drives the controller against a local push service that records the calls made to it, and
 * compares that record, the preferences, the log lines and the raised events with what is
 * expected. Each test first calls Wake, which installs the service and creates the controller,
 * then plays the service's part through calls such as ChangeSubscription, Open and Receive. Posts
 * go through Schedule, which steps the engine until the callback has answered. The logger switch,
 * the current service and the event listeners are shared by the whole process, so the fixture and
 * the tests put them back.
 */
#include "game/notifications/OneSignalController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <locale>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/push/LocalPushService.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/testing/EngineHarness.h"
#include "game/notifications/RemoteNotificationController.h"
#include "plugins/VeltoLogController.h"

namespace quendle {
namespace {

// Distinctive texts, so that searching the log lines for them cannot match by accident.
constexpr const char* UserId = "push-user-5d2b";
constexpr const char* Token = "push-token-e81c";

// The controller woken on the local push service, with the studio logger switched on so that
// every line it could write is seen.
class OneSignalControllerTest : public ::testing::Test, public engine::EngineHarness {
protected:
    static engine::EngineHarnessOptions Options() {
        engine::EngineHarnessOptions options;
        options.frameTime = engine::EngineOptions{}.frameTime;
        // Milliseconds since 1970: Saturday, 26 December 2026, 23:30:00 UTC. Close to midnight and
        // with the offset below, a local time (18:30) would differ visibly from the UTC one.
        options.start = {1798327800000};
        options.utcOffset = std::chrono::hours(-5);
        return options;
    }

    OneSignalControllerTest() : EngineHarness(Options()) {
        // The switch is static and would carry over into other tests, so the destructor turns it
        // off again.
        velto::VeltoLogController::IsLoggingEnabled = true;
    }
    ~OneSignalControllerTest() override {
        // The controller goes while its service is still current; otherwise Live would return null
        // and OnDisable and OnDestroy would skip their clean-up. The step lets the destruction run
        // before the service is withdrawn.
        if (controller != nullptr) {
            engine.GetWorld().Destroy(controller->GetGameObject());
            engine.Step();
        }
        device::PushService::SetCurrent(nullptr);
        velto::VeltoLogController::IsLoggingEnabled = false;
    }

    OneSignalController& Wake(device::PushServiceSettings settings = {}) {
        // The fixture owns the service, and SetCurrent receives only its address, so push must
        // stay in place until the destructor has cleared the current service.
        push.emplace(std::move(settings));
        device::PushService::SetCurrent(&*push);
        // The batch covers the creation and both assignments, so the ids are in place when Awake
        // hands them to Start. Awake has run by the time Wake returns, as the first test checks
        // without a step.
        const engine::World::CreationBatch batch(engine.GetWorld());
        controller =
            &engine.GetWorld().CreateObject("OneSignalController").AddComponent<OneSignalController>();
        controller->_oneSignalAppId = "app-id";
        controller->_googleSenderId = "sender-id";
        return *controller;
    }

    // Sends and steps until the callback: (sent, id).
    std::optional<std::pair<bool, std::string>> Schedule(bool fromTemplate) {
        std::optional<std::pair<bool, std::string>> answer;
        auto callback = [&](bool sent, const std::string& id) { answer.emplace(sent, id); };
        if (fromTemplate) {
            controller->SchedulePushNotificationFromTemplate("tpl-1", std::chrono::seconds(90), callback);
        } else {
            controller->SchedulePushNotification("Come back!", std::chrono::seconds(90), callback);
        }
        // An answer given inside the call, such as the refusal for a missing registration, ends
        // the loop before its first step. If none comes within 100 frames the result is empty,
        // which a test can tell apart from a failed post.
        for (int frame = 0; frame < 100 && !answer; ++frame) {
            engine.Step();
        }
        return answer;
    }

    std::optional<device::LocalPushService> push;
    OneSignalController* controller = nullptr;
};

TEST_F(OneSignalControllerTest, WakingStartsTheServiceWithoutAPromptAndTheRegistrationFollowsEachChange) {
    OneSignalController& signal = Wake();
    EXPECT_TRUE(push->IsStarted());
    const auto calls = push->Record().Calls();
    // The order counts as well as the set: settings and handlers must lie between Start and
    // EndStart.
    EXPECT_EQ(push->Record().CallNames(),
              (std::vector<std::string>{"Start", "SetSettings", "SetInFocusDisplay", "SetReceivedHandler",
                                        "SetOpenedHandler", "EndStart"}));
    EXPECT_EQ(calls[1]["settings"],
              (engine::JsonValue{{"kOSSettingsAutoPrompt", false}, {"kOSSettingsInAppLaunchURL", true}}));
    EXPECT_EQ(calls[2]["display"], "Notification");
    EXPECT_TRUE(log.Contains("One Signal Initializing!"));

    std::vector<std::string> events;
    const auto token = OneSignalController::OnNotificationSubscribe.Add(
        [&](bool was, bool is, const std::string& id, const std::string& pushToken) {
            events.push_back(std::to_string(was) + std::to_string(is) + " " + id + " " + pushToken);
        });
    // Nothing is stored yet, so the method must stay silent; after the subscription below the same
    // call does log.
    signal.RegisterForPushNotifications();
    EXPECT_FALSE(log.Contains("Already Subscribed"));

    push->ChangeSubscription({true, UserId, Token});
    EXPECT_EQ(preferences.GetString("PushUserId"), UserId);
    EXPECT_EQ(preferences.GetString("PushToken"), Token);
    EXPECT_EQ(preferences.GetInt("OneSignalNotificationSubscribeStatus"), 1);
    // The other controller reads the same key, so it sees the new token without being told.
    EXPECT_EQ(RemoteNotificationController::PushToken(), Token);
    signal.RegisterForPushNotifications();
    EXPECT_TRUE(log.Contains("Already Subscribed To Notifications!"));

    // The change still carries the old id and token, which shows that the controller drops them
    // because of the flag and not because they arrive empty.
    push->ChangeSubscription({false, UserId, Token});
    EXPECT_FALSE(preferences.HasKey("PushUserId"));
    EXPECT_FALSE(preferences.HasKey("PushToken"));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(preferences.GetInt("OneSignalNotificationSubscribeStatus", -1), 0);
    // Each entry is was, is, id and token. Subscribing gives "01" with both texts, and
    // unsubscribing gives "10" followed by the two separating spaces around empty texts.
    EXPECT_EQ(events, (std::vector<std::string>{std::string("01 ") + UserId + " " + Token, "10  "}));
    EXPECT_TRUE(log.Contains("State Change From Subscribed > True <-> False"));
    OneSignalController::OnNotificationSubscribe.Remove(token);

    // A component disabled and enabled again still hears each change once.
    signal.GetGameObject().SetActive(false);
    signal.GetGameObject().SetActive(true);
    push->ChangePermission(device::PushPermission::Authorized);
    // A count of two would mean that disabling left the first observer attached. The permission
    // states appear as enum numbers, here from 0 to 2.
    EXPECT_EQ(log.Count("OnPermissionObserver -> State Change From Status > 0 <-> 2"), 1);

    // Six entries come from waking, which leaves three, as many as the changes made above. A
    // permission prompt would show up as a tenth.
    EXPECT_EQ(push->Record().CallNames().size(), 9u) << "something asked the player";
    // The registration identifies the device, so neither part of it may appear in a log line, not
    // even in those about the change itself.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find(UserId), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find(Token), std::string::npos) << line.message;
    }
}

TEST_F(OneSignalControllerTest, AnOpenedNotificationIsRaisedAndItsButtonLogged) {
    Wake();
    std::vector<std::string> opened;
    const auto token =
        OneSignalController::OnNotificationOpen.Add([&](const std::string& body) { opened.push_back(body); });
    // An empty action id raises the event but logs nothing about buttons, unlike the default id
    // and a real button id below.
    push->Open("gift", "");
    EXPECT_FALSE(log.Contains("clicked"));
    EXPECT_FALSE(log.Contains("Pressed"));
    push->Open("gift", "__DEFAULT__");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No button clicked!"));
    push->Open("gift", "claim");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Pressed ButtonId > claim"));
    EXPECT_EQ(opened, (std::vector<std::string>{"gift", "gift", "gift"}));
    EXPECT_EQ(log.Count("HandleNotificationOpened Message -> gift"), 3);
    push->Receive("news");
    EXPECT_TRUE(log.Contains("HandleNotificationReceived Message -> news"));
    OneSignalController::OnNotificationOpen.Remove(token);
}

TEST_F(OneSignalControllerTest, APostToThisDeviceNeedsARegistrationAndSucceedsOnlyWithAnId) {
    device::PushServiceSettings settings;
    // Only a post that reaches the service uses up this failure. The first Schedule is refused by
    // the controller itself, so it is the second one that fails and the third that succeeds.
    settings.post.failFirst = 1;
    Wake(settings);
    auto answer = Schedule(false);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, std::make_pair(false, std::string()));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "SchedulePushNotification PushUserId Empty!"));
    // The last recorded call is still the one from waking, so the refusal happened before the
    // service was involved.
    EXPECT_EQ(push->Record().CallNames().back(), "EndStart") << "a post was sent";

    push->ChangeSubscription({true, UserId, Token});
    answer = Schedule(false);
    EXPECT_EQ(*answer, std::make_pair(false, std::string())) << "the failure answer";
    EXPECT_TRUE(log.Contains("Can't send Push Notification!"));
    answer = Schedule(true);
    EXPECT_EQ(*answer, std::make_pair(true, std::string("local-push-1")));
    EXPECT_TRUE(log.Contains("Push Scheduled!"));
    const auto posts = push->Record().Calls();
    EXPECT_EQ(posts.back()["templateId"], "tpl-1");
    EXPECT_EQ(posts.back()["players"], 1);
    // The entry before the template post is the plain message that was answered with a failure; it
    // was recorded with its full contents all the same.
    EXPECT_EQ(posts[posts.size() - 2]["contents"], (engine::JsonValue{{"en", "Come back!"}}));

    // The answer holds no id when the registration the post names is not the service's.
    preferences.SetString("PushUserId", "an-older-registration");
    answer = Schedule(false);
    EXPECT_EQ(*answer, std::make_pair(false, std::string()));
}

TEST_F(OneSignalControllerTest, ConsentIsGivenOnceAndThePromptAnswerCarriesTheRegistrationOnlyWhenAccepted) {
    OneSignalController& signal = Wake();
    EXPECT_FALSE(signal.IsUserProvidedConsent());
    signal.UserAcceptedConsent();
    // The second call finds consent already given and must not reach the service again, hence the
    // count of one below.
    signal.UserAcceptedConsent();
    EXPECT_TRUE(signal.IsUserProvidedConsent());
    const auto names = push->Record().CallNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ProvideUserConsent"), 1);

    push->ChangeSubscription({true, UserId, Token});
    std::vector<std::string> answers;
    const auto token = OneSignalController::OnNotificationPrompt.Add(
        [&](bool accepted, const std::string& id, const std::string& pushToken) {
            answers.push_back(std::to_string(accepted) + " " + id + " " + pushToken);
        });
    signal.OnPromptForPushNotificationsResponse(true);
    signal.OnPromptForPushNotificationsResponse(false);
    // The registration is still stored when the refusal comes, yet its entry is "0" and two
    // spaces: the texts are left out on purpose.
    EXPECT_EQ(answers, (std::vector<std::string>{std::string("1 ") + UserId + " " + Token, "0  "}));
    OneSignalController::OnNotificationPrompt.Remove(token);
}

// A calendar whose weekday and month names are another language's.
class OtherNames final : public std::time_put<char> {
protected:
    // Ignores the requested format and writes "Samstag" for each date field, so a send time built
    // through the global locale would contain that word.
    iter_type do_put(iter_type out, std::ios_base&, char_type, const std::tm*, char, char) const override {
        for (const char c : std::string("Samstag")) {
            *out++ = c;
        }
        return out;
    }
};

TEST_F(OneSignalControllerTest, TheSendTimeIsWrittenTheSameWhateverTheLanguage) {
    Wake();
    push->ChangeSubscription({true, UserId, Token});
    // The locale object takes ownership of the facet, so the plain new needs no matching delete.
    // The earlier global locale is put back before the check, so that it does not affect other
    // tests.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new OtherNames));
    Schedule(false);
    std::locale::global(previous);
    // The start at 23:30:00 UTC plus the 90 seconds used by Schedule. No frame has been stepped
    // before the post, so the clock still shows the start time.
    EXPECT_EQ(push->Record().Calls().back()["sendAfter"], "Saturday, 26 December 2026 23:31:30");
}

}  // namespace
}  // namespace quendle

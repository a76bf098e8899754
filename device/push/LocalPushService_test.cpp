/*
 * Tests LocalPushService against a stepped engine, since its answers and script steps arrive only
 * as frames pass. The fixture starts a service, builds a post and steps until the answer comes.
 * The tests cover the script's order and its dropped steps, a service without an app id, and the
 * ways a post can be answered.
 */
#include "device/push/LocalPushService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"

namespace device {
namespace {

// The first test searches the record for these two texts, so they must be distinctive enough not
// to occur there for another reason.
constexpr const char* UserId = "user-7c1e";
constexpr const char* Token = "token-92af";

class LocalPushServiceTest : public ::testing::Test, public engine::EngineHarness {
protected:
    LocalPushServiceTest() : EngineHarness(engine::EngineOptions{}.frameTime) {}

    // Sets no handlers; a test that needs one sets it before or after this call.
    static void StartUp(LocalPushService& push, const std::string& appId = "app") {
        push.Start(appId, "sender");
        push.EndStart();
    }
    static engine::JsonValue PostTo(const std::string& player) {
        return {{"contents", {{"en", "hi"}}}, {"include_player_ids", {player}}, {"send_after", "later"}};
    }
    // Posts and steps until the answer: (succeeded, answer).
    std::optional<std::pair<bool, engine::JsonValue>> Post(LocalPushService& push,
                                                           const engine::JsonValue& data) {
        // Stays empty if no callback runs, which lets a test tell silence from a failure.
        std::optional<std::pair<bool, engine::JsonValue>> answer;
        push.PostNotification(
            data, [&](const engine::JsonValue& a) { answer.emplace(true, a); },
            [&](const engine::JsonValue& a) { answer.emplace(false, a); });
        // Callers may rely on PostNotification returning before either callback runs.
        EXPECT_FALSE(answer) << "answered inside the call";
        // The limit of 100 frames ends the wait for a service that never answers; a scripted delay
        // must fit within it.
        for (int frame = 0; frame < 100 && !answer; ++frame) {
            engine.Step();
        }
        return answer;
    }
    std::string RecordText() const {
        return engine::Files::ReadAllText(DataFolder() / "device" / "push.jsonl").Value();
    }
};

TEST_F(LocalPushServiceTest, TheScriptPlaysAfterTheStartUpInItsOrderAndLeavesOutStepsThatCannotHappen) {
    PushServiceSettings settings;
    auto step = [](double after, const char* kind) {
        PushScriptStep made;
        made.afterSeconds = after;
        made.kind = kind;
        return made;
    };
    PushScriptStep subscribe = step(0.05, "subscription");
    subscribe.subscribed = true;
    subscribe.userId = UserId;
    subscribe.pushToken = Token;
    // Copied from a valid step with one thing broken, so only the missing userId can be the reason
    // for leaving it out.
    PushScriptStep withoutId = subscribe;
    withoutId.userId.clear();
    PushScriptStep grant = step(0.02, "permission");
    grant.permission = 2;
    PushScriptStep unknownPermission = grant;
    unknownPermission.permission = 7;
    PushScriptStep open = step(0.1, "opened");
    open.body = "Claim!";
    open.actionId = "__DEFAULT__";
    // The list puts subscribe (0.05) before grant (0.02), so the expected order proves that the
    // delays decide. The last three steps are the ones that cannot happen: no userId, an unknown
    // kind and permission 7.
    settings.script = {subscribe, grant, open, withoutId, step(0.0, "snow"), unknownPermission};
    LocalPushService push(settings);
    std::vector<std::string> seen;
    push.PermissionChanged().Add([&](const PushPermissionChange& c) {
        seen.push_back("permission " + std::to_string(static_cast<int>(c.from)) + "->" +
                       std::to_string(static_cast<int>(c.to)));
    });
    push.SubscriptionChanged().Add([&](const PushSubscriptionChange& c) {
        seen.push_back("subscription " + std::to_string(c.from.subscribed) + "->" +
                       std::to_string(c.to.subscribed) + " " + c.to.userId + " " + c.to.pushToken);
    });
    push.SetOpenedHandler(
        [&](const PushOpenResult& r) { seen.push_back("opened " + r.notification.body + " " + r.actionId); });
    // Cleared here so that the count of 3 below covers only what the start-up logs.
    log.Clear();
    push.Start("app", "sender");
    // As many frames as the whole script gets after EndStart, so a script that began at Start
    // would show up here.
    engine.StepFrames(20);
    EXPECT_TRUE(seen.empty()) << "the script plays before the start-up ends";
    push.EndStart();
    EXPECT_EQ(log.Count("[PUSH] A step of the script is left out"), 3);
    engine.StepFrames(20);
    EXPECT_EQ(seen, (std::vector<std::string>{"permission 0->2",
                                              std::string("subscription 0->1 ") + UserId + " " + Token,
                                              "opened Claim! __DEFAULT__"}));
    // By now the record holds the subscription change, which is where the id or the token could
    // have slipped in.
    const std::string record = RecordText();
    EXPECT_EQ(record.find(UserId), std::string::npos);
    EXPECT_EQ(record.find(Token), std::string::npos);
}

TEST_F(LocalPushServiceTest, WithoutAnAppIdTheServiceNeverStartsNorDeliversNorPosts) {
    LocalPushService push;
    int received = 0;
    // The handler is set, so a count of 0 shows that the missing start holds the notification
    // back.
    push.SetReceivedHandler([&](const PushNotification&) { ++received; });
    log.Clear();
    StartUp(push, "");
    EXPECT_FALSE(push.IsStarted());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No app id"));
    push.Receive("hello");
    EXPECT_EQ(received, 0);
    const auto answer = Post(push, PostTo(UserId));
    ASSERT_TRUE(answer);
    // No failure is scripted, so this one comes from the service not having started.
    EXPECT_FALSE(answer->first);
}

TEST_F(LocalPushServiceTest, APostAnswersByItsScriptAndByWhomItIsAddressedTo) {
    PushServiceSettings settings;
    // One scripted failure: the first post fails and the second gets through.
    settings.post.failFirst = 1;
    settings.post.delaySeconds = 0.05;
    LocalPushService push(settings);
    StartUp(push);
    push.ChangeSubscription({true, UserId, Token});

    auto answer = Post(push, PostTo(UserId));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->first) << "scripted to fail first";
    answer = Post(push, PostTo(UserId));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->first);
    // Number 1 although this is the second post, as the failed one took no number.
    EXPECT_EQ(answer->second["id"], "local-push-1");
    // The same subscribed device but another player: a success with 0 recipients and no id.
    answer = Post(push, PostTo("someone-else"));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->first);
    EXPECT_FALSE(answer->second.contains("id"));
    EXPECT_EQ(answer->second["recipients"], 0);

    // Clears the scripted failure and the delay for the next service; push keeps its own copy of
    // the settings.
    settings.post = {};
    settings.postAnswersWithId = false;
    LocalPushService noIds(settings);
    StartUp(noIds);
    noIds.ChangeSubscription({true, UserId, Token});
    answer = Post(noIds, PostTo(UserId));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->first);
    EXPECT_FALSE(answer->second.contains("id"));

    settings.post.neverAnswer = true;
    LocalPushService silent(settings);
    StartUp(silent);
    // Post runs through all its frames and returns an empty optional, so neither callback was
    // called.
    EXPECT_FALSE(Post(silent, PostTo(UserId)));
}

}  // namespace
}  // namespace device

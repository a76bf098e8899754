#include "device/social/LocalSocialSdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/runtime/Engine.h"
#include "engine/testing/TempFolder.h"

namespace device {
namespace {

class LocalSocialSdkTest : public ::testing::Test {
protected:
    LocalSocialSdkTest() { engine::Files::SetDataFolder(_folder.Path()); }
    ~LocalSocialSdkTest() override { engine::Files::SetDataFolder({}); }

    void Initialise(LocalSocialSdk& sdk) {
        sdk.Init({});
        _engine.StepFrames(2);
        ASSERT_TRUE(sdk.IsInitialized());
    }

    std::optional<SocialLoginResult> LogIn(LocalSocialSdk& sdk) {
        std::optional<SocialLoginResult> answer;
        sdk.LogInWithReadPermissions({"public_profile", "user_friends"},
                                     [&](const SocialLoginResult& result) { answer = result; });
        EXPECT_FALSE(answer) << "answered inside the call";
        _engine.StepFrames(2);
        return answer;
    }

    std::optional<SocialGraphResult> Get(LocalSocialSdk& sdk, const std::string& path) {
        std::optional<SocialGraphResult> answer;
        sdk.GraphGet(path, [&](const SocialGraphResult& result) { answer = result; });
        _engine.StepFrames(2);
        return answer;
    }

    SocialSdkSettings Scripted() {
        SocialSdkSettings settings;
        settings.userId = "fb-me";
        settings.accessToken = "EAAB-secret-token";
        settings.friendIds = {"fb-a", "fb-b"};
        settings.pictureSize = 8;
        return settings;
    }

    engine::TempFolder _folder{"social-sdk"};
    engine::Engine _engine;
};

TEST_F(LocalSocialSdkTest, AppEventsAreTakenOnlyOnceInitialisedAndInTheSdksForm) {
    LocalSocialSdk sdk;
    sdk.LogAppEvent("fb_mobile_level_achieved", 3.0f, {{"fb_level", "3"}});
    EXPECT_EQ(sdk.Record().Calls().back()["refused"], "not initialised");
    sdk.LogPurchase(1.99f, "EUR", {{"fb_num_items", "1"}});
    EXPECT_EQ(sdk.Record().Calls().back()["refused"], "not initialised");
    bool initialised = false;
    sdk.Init([&] { initialised = true; });
    _engine.StepFrames(2);
    ASSERT_TRUE(initialised);
    sdk.LogAppEvent("fb_mobile_level_achieved", 3.0f, {{"fb_level", "3"}});
    const auto taken = sdk.Record().Calls().back();
    EXPECT_FALSE(taken.contains("refused"));
    EXPECT_FLOAT_EQ(taken["valueToSum"].get<float>(), 3.0f);
    EXPECT_EQ(taken["parameters"]["fb_level"], "3");
    sdk.LogAppEvent("-starts with a dash", std::nullopt, {});
    EXPECT_EQ(sdk.Record().Calls().back()["refused"], "invalid name");
    AppEventParameters many;
    for (int i = 0; i < 26; ++i) {
        many.emplace_back("p" + std::to_string(i), "v");
    }
    sdk.LogAppEvent("level_passed_custom", std::nullopt, many);
    EXPECT_EQ(sdk.Record().Calls().back()["refused"], "too many parameters");
    sdk.LogAppEvent("level_passed_custom", std::nullopt, {});
    EXPECT_FALSE(sdk.Record().Calls().back().contains("valueToSum"));
    sdk.LogPurchase(1.99f, "EUR", {{"fb_num_items", "1"}});
    const auto purchase = sdk.Record().Calls().back();
    EXPECT_EQ(purchase["call"], "LogPurchase");
    EXPECT_FALSE(purchase.contains("refused"));
    EXPECT_EQ(purchase["currency"], "EUR");
    EXPECT_EQ(purchase["parameters"]["fb_num_items"], "1");
}

TEST_F(LocalSocialSdkTest, SignInGivesTheScriptedAccountOnceInitialisedAndSignOutForgetsIt) {
    LocalSocialSdk sdk(Scripted());
    auto refused = LogIn(sdk);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->error.empty());
    EXPECT_FALSE(sdk.IsLoggedIn());
    Initialise(sdk);
    auto signedIn = LogIn(sdk);
    ASSERT_TRUE(signedIn);
    EXPECT_TRUE(signedIn->error.empty());
    EXPECT_FALSE(signedIn->cancelled);
    ASSERT_TRUE(sdk.IsLoggedIn());
    EXPECT_EQ(sdk.CurrentAccessToken()->tokenString, "EAAB-secret-token");
    EXPECT_EQ(sdk.CurrentAccessToken()->userId, "fb-me");
    EXPECT_EQ(sdk.Record().Calls()[4]["permissions"],
              (std::vector<std::string>{"public_profile", "user_friends"}));
    sdk.LogOut();
    EXPECT_FALSE(sdk.IsLoggedIn());
    EXPECT_FALSE(sdk.CurrentAccessToken());
}

TEST_F(LocalSocialSdkTest, ScriptedSignInFailuresCancelsAndHangs) {
    struct Case {
        const char* name;
        StandInAnswers answers;
        bool cancel;
        bool answered, cancelled, error;
    };
    const Case cases[] = {
        {"fails", {.failFirst = 1}, false, true, false, true},
        {"cancelled", {}, true, true, true, false},
        {"never answers", {.neverAnswer = true}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalSocialSdk sdk(Scripted());
        Initialise(sdk);
        sdk.ScriptLogin(c.answers, c.cancel);
        const auto answer = LogIn(sdk);
        ASSERT_EQ(answer.has_value(), c.answered);
        if (answer) {
            EXPECT_EQ(answer->cancelled, c.cancelled);
            EXPECT_EQ(!answer->error.empty(), c.error);
        }
        EXPECT_FALSE(sdk.IsLoggedIn());
    }
}

TEST_F(LocalSocialSdkTest, TheGraphAnswersFriendsAndTheirPicturesAndErrsOtherwise) {
    LocalSocialSdk sdk(Scripted());
    Initialise(sdk);
    EXPECT_TRUE(Get(sdk, "me/friends")->error) << "answered while signed out";
    LogIn(sdk);
    const auto friends = Get(sdk, "me/friends");
    ASSERT_TRUE(friends);
    ASSERT_FALSE(friends->error);
    EXPECT_EQ(friends->resultDictionary["data"][1]["id"], "fb-b");
    EXPECT_EQ(engine::JsonValue::parse(friends->rawResult), friends->resultDictionary);
    for (const char* path : {"me/picture?height=100", "fb-a/picture?height=100"}) {
        SCOPED_TRACE(path);
        const auto picture = Get(sdk, path);
        ASSERT_TRUE(picture && !picture->error && picture->texture);
        EXPECT_EQ(picture->texture->width, 8);
        // A 24-bit BMP of 8 rows of 24 bytes after its 54-byte header.
        ASSERT_EQ(picture->texture->encoded.size(), 54u + 8 * 24);
        EXPECT_EQ(picture->texture->encoded[0], 'B');
        EXPECT_EQ(picture->texture->encoded[1], 'M');
    }
    for (const char* path : {"fb-stranger/picture?height=100", "me/feed"}) {
        SCOPED_TRACE(path);
        const auto answer = Get(sdk, path);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->error);
        EXPECT_FALSE(answer->texture);
        EXPECT_TRUE(engine::JsonValue::parse(answer->rawResult).contains("error"));
    }
    sdk.ScriptGraph({.failFirst = 1});
    EXPECT_TRUE(Get(sdk, "me/friends")->error);
    EXPECT_FALSE(Get(sdk, "me/friends")->error);
}

TEST_F(LocalSocialSdkTest, AppRequestsNeedASignedInUser) {
    LocalSocialSdk sdk(Scripted());
    Initialise(sdk);
    std::vector<SocialAppRequestResult> answers;
    const auto ask = [&] {
        sdk.AppRequest("Come and Race with me!",
                       [&](const SocialAppRequestResult& r) { answers.push_back(r); });
        _engine.StepFrames(2);
    };
    ask();
    LogIn(sdk);
    ask();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].error.empty());
    EXPECT_TRUE(answers[1].error.empty());
    EXPECT_FALSE(answers[1].rawResult.empty());
}

TEST_F(LocalSocialSdkTest, TheRecordHoldsNoTokenOrAccountId) {
    LocalSocialSdk sdk(Scripted());
    Initialise(sdk);
    LogIn(sdk);
    Get(sdk, "fb-a/picture?height=100");
    Get(sdk, "me/friends");
    sdk.LogOut();
    const auto text = engine::Files::ReadAllText(sdk.Record().Path());
    ASSERT_TRUE(text);
    for (const char* secret : {"EAAB-secret-token", "fb-me", "fb-a", "fb-b"}) {
        EXPECT_EQ(text->find(secret), std::string::npos) << secret;
    }
    EXPECT_NE(text->find(R"("accessTokenGiven":true)"), std::string::npos);
}

}  // namespace
}  // namespace device

/*
 * Drives the social sign-in from the SDK's login through the backend's "/fbConnect" to the
 * profile, and then the alert for an answer that names another account. A test scripts the reply
 * first, because it must be waiting when the request arrives; SignIn then steps the engine until
 * the callback has run, and the test reads the SDK, the profile and the recorded requests.
 * SocialAlertTest builds on the same fixture and signs in within its constructor, so its tests
 * begin with the alert already asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/auth/LocalAnonymousAuth.h"
#include "device/social/LocalSocialSdk.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/glue/SdkFacebookController.h"
#include "game/glue/SocialLoginFixture.h"
#include "game/meta/popups/FacebookAlertPopupArgs.h"
#include "game/meta/profile/AnalyticsModuleReadiness.h"
#include "game/meta/profile/LinkedAccountCredential.h"
#include "game/social/FacebookAlertContent.h"
#include "game/social/FacebookAlertPopup.h"
#include "game/social/FriendsController.h"
#include "plugins/VeltoLogController.h"
#include "tests/peers/AuthPeer.h"
#include "tests/peers/TestCertificates.h"

namespace quendle {
namespace {

using testing::AccessToken;
using testing::Connect;
using testing::OtherPassword;
constexpr const char* Me = testing::SocialLoginFixture::Me;
using SocialLoginTest = testing::SocialLoginFixture;

// Runs once for the player's own id and once for another: both link, since the controller does not
// compare the answer's userId with the profile's.
TEST_F(SocialLoginTest, SigninSendsTheConnectFormAndLinksWhicheverAccountTheAnswerNames) {
    for (const std::string& owner : {std::string(Me), std::string("uid-other")}) {
        SCOPED_TRACE(owner);
        // The first pass leaves the flag true; without this reset the second would pass its check
        // on the old value.
        user->SetIsFbLoggedIn(false);
        const std::size_t before = server.Requests().size();
        // Signed for Me even when it names "uid-other", because the profile still has the player's
        // own id when the answer comes. The "wrong hash" case of the next test shows that a reply
        // signed for another id is refused.
        server.Script("/fbConnect", Signed(Connect(true, owner, "", "Nick", 77), Me));
        const auto outcome = SignIn();
        ASSERT_TRUE(outcome);
        EXPECT_TRUE(outcome->success);
        ASSERT_TRUE(outcome->answer);
        EXPECT_EQ(outcome->answer->userId, owner);
        EXPECT_TRUE(user->GetIsFbLoggedIn());
        EXPECT_TRUE(facebook->IsLoggedIn());
        EXPECT_EQ(facebook->AccessTokenString(), AccessToken);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), before + 1);
        const auto& request = requests.back();
        EXPECT_EQ(request.path, "/fbConnect");
        EXPECT_TRUE(request.cookies.empty());
        EXPECT_FALSE(request.HasHeader("Cookie"));
        // The client picks the salt, so it is read back from the body that was sent; the hash
        // header must then match the digest over the salt, the user id and that exact body.
        const std::string salt = SaltOf(request.body);
        EXPECT_EQ(request.Header("hash"), Digest(salt + Me, request.body));
        // Compared as whole text, so the order of the fields counts as well as their values.
        EXPECT_EQ(request.body, R"({"salt":")" + salt + R"(","jwt":"","fbId":"fb-me","accessToken":")" +
                                    AccessToken + R"("})");
    }
    // Asked for with the read permissions in order.
    for (const auto& call : sdk->Record().Calls()) {
        if (call["call"] == "LogInWithReadPermissions") {
            EXPECT_EQ(call["permissions"], (std::vector<std::string>{"public_profile", "user_friends"}));
        }
    }
    EXPECT_TRUE(log.Contains("Fb login start"));
    EXPECT_TRUE(log.Contains("Facebook connect to backend!"));
}

TEST_F(SocialLoginTest, AFailedConnectSignsOutAgainAndLeavesTheProfileUnlinked) {
    struct Case {
        const char* name;
        peers::ScriptedReply reply;
    };
    // A well-formed refusal, a success signed for another id, and an HTTP error whose body is not
    // JSON: each has to reach the controller as an answer without success.
    const Case cases[] = {
        {"success false", Signed(Connect(false, Me), Me)},
        {"wrong hash", Signed(Connect(true, Me), "someone-else")},
        {"server error", {.status = 500, .body = "oops"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A friend and a picture are put in before each pass, so that finding them gone below is
        // the logout's work and not the starting state.
        friends->FriendsList.push_back(std::make_shared<Friend>());
        user->ProfilePicture = std::make_shared<engine::Texture>();
        server.Script("/fbConnect", c.reply);
        const auto outcome = SignIn();
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->success);
        EXPECT_FALSE(outcome->answer);
        EXPECT_FALSE(sdk->IsLoggedIn());
        EXPECT_FALSE(user->GetIsFbLoggedIn());
        EXPECT_FALSE(facebook->IsLoggedIn());
        EXPECT_TRUE(friends->FriendsList.empty());
        EXPECT_FALSE(user->ProfilePicture);
        EXPECT_TRUE(log.Contains("Facebook cannot connect to backend!"));
        EXPECT_TRUE(log.Contains("Fb logout!"));
    }
}

TEST_F(SocialLoginTest, ARefusedOrCancelledSdkSigninAsksNoBackendAndChangesNothing) {
    struct Case {
        const char* name;
        device::StandInAnswers answers;
        bool cancel;
    };
    for (const Case& c : {Case{"failed", {.failFirst = 1}, false}, Case{"cancelled", {}, true}}) {
        SCOPED_TRACE(c.name);
        // Scripted on the SDK and not on the server: either way the login leaves no session, so
        // OnSdkSignin stops before it would call the backend.
        sdk->ScriptLogin(c.answers, c.cancel);
        const auto outcome = SignIn();
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->success);
        EXPECT_FALSE(outcome->answer);
        EXPECT_TRUE(Requests("/fbConnect").empty());
        EXPECT_FALSE(user->GetIsFbLoggedIn());
        EXPECT_TRUE(log.Contains("There is a problem with facebook signin."));
    }
}

TEST_F(SocialLoginTest, LinkedNeedsBothTheSdksSigninAndTheProfilesFlag) {
    server.Script("/fbConnect", Signed(Connect(true, Me), Me));
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(facebook->IsLoggedIn());
    // Each half is taken away in turn while the other stays: first the flag with the session kept,
    // then the session with the flag restored.
    user->SetIsFbLoggedIn(false);
    EXPECT_TRUE(sdk->IsLoggedIn());
    EXPECT_FALSE(facebook->IsLoggedIn());
    user->SetIsFbLoggedIn(true);
    sdk->LogOut();
    EXPECT_FALSE(facebook->IsLoggedIn());
}

TEST_F(SocialLoginTest, TheGraphRequestsAskTheirPaths) {
    server.Script("/fbConnect", Signed(Connect(true, Me), Me));
    ASSERT_TRUE(SignIn());
    std::vector<device::SocialGraphResult> answers;
    const auto keep = [&](const device::SocialGraphResult& result) { answers.push_back(result); };
    facebook->GetFacebookFriends(keep);
    facebook->GetProfilePictureUrl("fb-a", keep);
    facebook->GetMyProfilePictureUrl(keep);
    // The fixture's only friend is "fb-a", so this id is unknown to the SDK and its answer carries
    // an error.
    facebook->GetProfilePictureUrl("fb-stranger", keep);
    // The checks by index below rely on the four answers arriving in the order of the calls.
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 4; }));
    EXPECT_EQ(answers[0].resultDictionary["data"][0]["id"], "fb-a");
    EXPECT_TRUE(answers[1].texture && answers[2].texture);
    EXPECT_TRUE(answers[3].error);
    std::vector<std::string> edges;
    for (const auto& call : sdk->Record().Calls()) {
        if (call["call"] == "GraphGet") {
            edges.push_back(call["node"].get<std::string>() + "/" + call["edge"].get<std::string>());
        }
    }
    // The record writes "id" in place of a person's id but keeps "me", so the requests for "fb-a"
    // and "fb-stranger" look alike here.
    EXPECT_EQ(edges, (std::vector<std::string>{"me/friends", "id/picture?height=100", "me/picture?height=100",
                                               "id/picture?height=100"}));
}

// Begins each test after a sign-in whose answer names "uid-other". The profile is first given
// values that tell kept from replaced after a switch: removed ads and the session count are kept,
// the nickname and the gold are not.
class SocialAlertTest : public testing::SocialLoginFixture {
protected:
    SocialAlertTest() {
        // The scene's builder only counts, so a restart shows as starterBuilds going from 0 to 1
        // without a new game being built.
        engine.Scenes().Register("StarterScene", [this](engine::World&) { ++starterBuilds; });
        user->SetAdsRemoved(true);
        user->SetNickname("Me Myself");
        user->AddGold(500);
        server.Script("/fbConnect", Signed(Connect(true, "uid-other", OtherPassword, "Other Ace", 1234), Me));
        const auto outcome = SignIn();
        EXPECT_TRUE(outcome && outcome->success);
        // Read now, because the profile's controller is gone once OK has restarted the game.
        keptSessions = user->GetSessionCount();
        oldGold = user->GetGold();
        // The social popup's step on an answer naming another account.
        popups->ShowFacebookAlertPopup(std::make_shared<FacebookAlertPopupArgs>(
            facebook->AccessTokenString(), outcome->answer->userId, outcome->answer->password,
            outcome->answer->nickname, outcome->answer->trophy));
        StepUntil([this] { return Find<FacebookAlertPopup>() != nullptr; });
        // Started and shown, as when the player can press its buttons.
        engine.StepFrames(5);
        // Null if the popup did not come. A constructor cannot use ASSERT, so each test checks
        // this pointer before it goes on.
        alert = Find<FacebookAlertPopup>();
    }

    // Reads the profile from disk, as no controller is left to ask after the restart. A missing or
    // unreadable file fails the test but still yields a default User, so the comparisons can run
    // without touching an empty optional.
    User Stored() {
        const auto text = engine::Files::ReadAllText(DataFolder() / "current_user");
        EXPECT_TRUE(text);
        auto profile = engine::RecordJson::FromText<User>(text ? *text : std::string());
        EXPECT_TRUE(profile);
        return profile ? *profile : User{};
    }

    int starterBuilds = 0;
    int keptSessions = 0;
    int oldGold = 0;
    FacebookAlertPopup* alert = nullptr;
};

TEST_F(SocialAlertTest, ShowsTheOtherAccountsNicknameAndTrophies) {
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->NicknameText->GetText(), "Other Ace");
    EXPECT_EQ(alert->TrophyText->GetText(), "1234");
}

// Closing declines the switch: the user id stays Me, no restart happens, and the link the sign-in
// had already made is taken back.
TEST_F(SocialAlertTest, CloseSignsOutAndUnlinks) {
    ASSERT_NE(alert, nullptr);
    alert->OnCloseButtonClicked();
    StepUntil([this] { return Find<FacebookAlertPopup>() == nullptr; });
    EXPECT_EQ(Find<FacebookAlertPopup>(), nullptr);
    EXPECT_FALSE(sdk->IsLoggedIn());
    EXPECT_FALSE(user->GetIsFbLoggedIn());
    EXPECT_EQ(user->GetUserId(), Me);
    EXPECT_EQ(starterBuilds, 0);
}

TEST_F(SocialAlertTest, OkReplacesTheProfileKeepingItsValuesAndRestartsFromTheStarterScene) {
    ASSERT_NE(alert, nullptr);
    alert->OnOkClicked();
    // Two frames let the restart finish before the scene, the controllers and the stored profile
    // are looked at.
    engine.Step();
    engine.Step();
    EXPECT_EQ(starterBuilds, 1);
    EXPECT_EQ(engine.Scenes().ActiveScene().name, "StarterScene");
    EXPECT_EQ(ControllerManager::Instance(), nullptr) << "the old controllers survived the restart";
    const User stored = Stored();
    EXPECT_EQ(stored.UserId, "uid-other");
    EXPECT_TRUE(stored.IsFbLoggedIn);
    EXPECT_TRUE(stored.IsAdsRemoved);
    EXPECT_EQ(stored.SessionCount, keptSessions);
    // Inequality is enough here: the point is that the old account's nickname and gold did not
    // come along.
    EXPECT_NE(stored.NickName, "Me Myself");
    EXPECT_NE(stored.Gold, oldGold);
}

TEST_F(SocialAlertTest, NoTokenOrPasswordReachesTheLogThePreferencesOrTheProfile) {
    ASSERT_NE(alert, nullptr);
    alert->OnOkClicked();
    engine.Step();
    engine.Step();
    // Saved first, so that the search covers the preferences as they stand on disk.
    ASSERT_TRUE(store->Save());
    std::vector<std::string> places;
    for (const auto& line : log.Lines()) {
        places.push_back(line.message);
    }
    // The SDK's own record of its calls is searched as well, since the token passes through that
    // SDK.
    for (const auto& file : {DataFolder() / engine::Preferences::kFileName, DataFolder() / "current_user",
                             sdk->Record().Path()}) {
        const auto bytes = engine::Files::ReadAllText(file);
        ASSERT_TRUE(bytes) << file;
        places.push_back(*bytes);
    }
    for (const std::string& place : places) {
        EXPECT_EQ(place.find(AccessToken), std::string::npos) << place.substr(0, 200);
        EXPECT_EQ(place.find(OtherPassword), std::string::npos) << place.substr(0, 200);
    }
}

// The next start signs in as the switched-to account: the restarted game's controllers, then a
// later process's over the same files, each against the authentication service that knows the
// account by the password its social login came with.
TEST_F(SocialAlertTest, AfterOkTheRestartAndALaterStartSignInToTheOtherAccount) {
    ASSERT_NE(alert, nullptr);
    peers::AuthPeer auth;
    auth.AddAccount("uid-other", OtherPassword);
    device::LocalAnonymousAuth localAuth(engine.MainThread(), auth.Address(),
                                         peers::TestCertificates::Get().CaFile().string());
    // Installs the authentication service and a readiness check that says yes, and takes both down
    // in its destructor, so they are cleared even when an ASSERT leaves the test early. The object
    // is declared after localAuth and therefore destroyed before it, so the current service does
    // not outlast the object it points to.
    struct Service {
        explicit Service(device::AnonymousAuth& service) {
            device::AnonymousAuth::SetCurrent(&service);
            AnalyticsModuleReadiness::SetCheck([] { return true; });
        }
        ~Service() {
            AnalyticsModuleReadiness::SetCheck({});
            device::AnonymousAuth::SetCurrent(nullptr);
        }
    } service(localAuth);
    alert->OnOkClicked();
    engine.Step();
    engine.Step();
    ASSERT_EQ(ControllerManager::Instance(), nullptr);

    // The first pass starts on what the restart left; the second drops those controllers and opens
    // the preferences again, as a new process would, so the account has to come from the files and
    // not from memory.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start == 1 ? "after the restart" : "in a later process");
        if (start == 2) {
            DestroyControllers();
            OpenPreferences();
        }
        StartUp();
        ASSERT_TRUE(StepUntil([&] { return !user->Token().empty(); }, 300));
        EXPECT_EQ(user->GetUserId(), "uid-other");
        EXPECT_EQ(auth.UserOfToken(user->Token()), "uid-other");
        // The count runs over the whole test, 1 after the first start and 2 after the second, so
        // each start signs in by password exactly once.
        EXPECT_EQ(auth.PasswordSignIns(), start);
        EXPECT_EQ(auth.SignIns(), 0) << "an anonymous sign-in would name the device's own account";

        // The backend knows the caller as that account: its digest and session name it.
        const std::size_t before = Requests("/app/getGlobalLeaderboard").size();
        network->GetGlobalLeaderboardRequest("de", [](const GetLeaderboardResponseDTO&) {});
        // Waits for the count to grow and not just for a request to exist, because in the second
        // pass the first pass's request is already recorded.
        ASSERT_TRUE(StepUntil([&] { return Requests("/app/getGlobalLeaderboard").size() > before; }));
        const auto requests = server.Requests();
        // Searched from the back to get this pass's request. The wait above guarantees a match, so
        // the iterator can be dereferenced directly.
        const auto sent = *std::find_if(
            requests.rbegin(), requests.rend(),
            [](const peers::RecordedRequest& r) { return r.path == "/app/getGlobalLeaderboard"; });
        EXPECT_EQ(sent.Header("hash"), Digest(SaltOf(sent.body) + "uid-other", sent.body));
        ASSERT_EQ(sent.cookies.size(), 1u);
        EXPECT_EQ(auth.UserOfToken(sent.cookies[0].second), "uid-other");
    }
    const auto credential = DataFolder() / LinkedAccountCredential::FileName;
    // The mask keeps the nine read, write and execute bits, which must come to exactly 0600: the
    // owner reads and writes, and group and others get nothing.
    EXPECT_EQ(std::filesystem::status(credential).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Searched after both starts, since each of them signs in with the password and so gives it
    // another chance to be written.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find(OtherPassword), std::string::npos) << line.message;
    }
}

}  // namespace
}  // namespace quendle

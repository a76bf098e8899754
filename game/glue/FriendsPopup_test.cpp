/*
 * Drives the friends controller and the social popup against a scripted backend and a social SDK
 * that is scripted or fixed, and checks ordering, pictures, retries, login and closing. A test
 * usually sets the SDK's friend ids, links the account and scripts the reply to "/getFriends"; it
 * then calls Init for the controller alone or Open for the popup. The script has to be in place
 * before the call that sends the request. Answers arrive while the engine is stepped, so a test
 * waits for a state with StepUntil before reading it. The helpers share the controllers, server,
 * SDK and log held by the login fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/social/SocialSdk.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/runtime/Engine.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/glue/SocialLoginFixture.h"
#include "game/social/FacebookAlertPopup.h"
#include "game/social/FriendListItem.h"
#include "game/social/FriendsController.h"
#include "game/social/SocialContent.h"
#include "game/social/SocialPopup.h"

namespace quendle {
namespace {

constexpr const char* Me = testing::SocialLoginFixture::Me;

// One friend as the backend reports it. Friends() derives the other fields from the id: "fb-a"
// gets the user id "uid-fb-a" and the nickname "n-fb-a".
struct Row {
    std::string fbId;
    int trophy;
};

// The backend's friends for these social ids, in the order given.
std::string Friends(const std::vector<Row>& rows, bool success = true) {
    // The comma goes before every entry but the first, so no rows give an empty list. Ids are
    // pasted in unescaped and must hold no quotes or backslashes.
    std::string list;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        list += std::string(i == 0 ? "" : ",") + R"({"userId":"uid-)" + rows[i].fbId + R"(","fbId":")" +
                rows[i].fbId + R"(","nickname":"n-)" + rows[i].fbId + R"(","trophy":)" +
                std::to_string(rows[i].trophy) + "}";
    }
    // Only the success flag tells a refusal here; the return code stays 0 either way and the
    // friends are still listed.
    return R"({"salt":"7","serverReturnCode":0,"serverTimestamp":1000,"success":)" +
           std::string(success ? "true" : "false") + R"(,"friends":[)" + list + "]}";
}

class FriendsPopupTest : public testing::SocialLoginFixture {
protected:
    FriendsPopupTest() { SocialContent::Register(*popups); }

    // Fills the friends list and gives what the callback reported. An empty result means that no
    // callback came, and it equals neither true nor false, so a comparison with either fails then
    // too.
    std::optional<bool> Init() {
        std::optional<bool> result;
        friends->InitFriends([&](bool success) { result = success; });
        StepUntil([&] { return result.has_value(); });
        return result;
    }

    // Gives null if the popup never appears, which is why callers assert on it first. The three
    // extra frames let the popup run a little before a test looks at it.
    SocialPopup* Open() {
        popups->ShowSocialPopup();
        StepUntil([this] { return Find<SocialPopup>() != nullptr; });
        engine.StepFrames(3);
        return Find<SocialPopup>();
    }

    // Steps this many frames of 100 ms, letting the backend's answers in between.
    void StepFrames(int frames) {
        // The predicate never holds, so each Pump ends by its 3 ms limit rather than by an event.
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            Pump([] { return false; }, std::chrono::milliseconds(3));
        }
    }

    // The graph calls the SDK recorded, in order: "ask" for a picture request, "answer" for its answer.
    std::vector<std::string> PictureTraffic() const {
        // The entry for an answer is not asked for its edge; it is taken to belong to the latest
        // GraphGet. That holds as long as graph calls do not overlap. Answers to other edges, such
        // as "friends", are left out because their GraphGet clears the flag.
        std::vector<std::string> traffic;
        bool picture = false;
        for (const auto& call : sdk->Record().Calls()) {
            if (call["call"] == "GraphGet") {
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test: an edge with more text after "picture" counts too.
                picture = call["edge"].get<std::string>().rfind("picture", 0) == 0;
                if (picture) {
                    traffic.push_back("ask");
                }
            } else if (call["call"] == "GraphAnswered" && picture) {
                // A failed request is recorded as "error", so a test can tell a retry from a
                // second picture.
                traffic.push_back(call["error"].get<bool>() ? "error" : "answer");
            }
        }
        return traffic;
    }
};

TEST_F(FriendsPopupTest, TheBackendIsAskedForTheGraphsIdsAndTheListIsOrderedByTrophiesKeepingTies) {
    UseSdk({"fb-a", "fb-b", "fb-c", "fb-d"});
    Link();
    server.Script("/getFriends",
                  Signed(Friends({{"fb-a", 200}, {"fb-b", 300}, {"fb-c", 200}, {"fb-d", 100}}), Me));
    ASSERT_EQ(Init(), true);
    // One request must carry all four ids, in the order the graph listed them.
    const auto bodies = Requests("/getFriends");
    ASSERT_EQ(bodies.size(), 1u);
    const auto sent = engine::Json::Parse(bodies[0]);
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["friendFbIds"], (std::vector<std::string>{"fb-a", "fb-b", "fb-c", "fb-d"}));
    EXPECT_EQ((*sent)["jwt"], "");
    EXPECT_TRUE(server.Requests().back().cookies.empty());
    // Each friend is flattened to "fbId:userId:trophy", so one comparison checks the order and
    // that the fields stayed together. fb-b leads with 300; fb-a and fb-c both have 200 and keep
    // the order of the reply; fb-d ends with 100.
    std::vector<std::string> order;
    for (const auto& next : friends->FriendsList) {
        order.push_back(next->FacebookId + ":" + next->UserId + ":" + std::to_string(next->Trophy));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"fb-b:uid-fb-b:300", "fb-a:uid-fb-a:200", "fb-c:uid-fb-c:200",
                                               "fb-d:uid-fb-d:100"}));
    EXPECT_TRUE(friends->IsInitCompleted());
}

// The social network's SDK answering "me/friends" with a given document, as a graph answer
// that lists no friends' ids comes from it (a declined permission, a changed graph version).
class FixedGraphSdk final : public device::SocialSdk {
public:
    explicit FixedGraphSdk(engine::JsonValue answer) : _answer(std::move(answer)) {}
    bool IsInitialized() const override { return true; }
    void Init(std::function<void()>) override {}
    void ActivateApp() override {}
    void LogAppEvent(std::string, std::optional<float>, device::AppEventParameters) override {}
    void LogPurchase(float, std::string, device::AppEventParameters) override {}
    void LogInWithReadPermissions(std::vector<std::string>,
                                  std::function<void(const device::SocialLoginResult&)>) override {}
    // Logged in from the start with a fixed token, so the tests that use this SDK need no Link().
    bool IsLoggedIn() const override { return true; }
    std::optional<device::SocialAccessToken> CurrentAccessToken() const override {
        return device::SocialAccessToken{"t", "fb-me"};
    }
    void LogOut() override {}
    // Gives the same document whatever the edge. The callback is posted to the main thread instead
    // of being called inside GraphGet, and the lambda holds its own copies because the locals are
    // gone by the time it runs.
    void GraphGet(std::string, std::function<void(const device::SocialGraphResult&)> onResult) override {
        device::SocialGraphResult result;
        result.resultDictionary = _answer;
        result.rawResult = _answer.dump();
        engine::Engine::Current()->MainThread().Post([onResult, result] { onResult(result); });
    }
    void AppRequest(std::string, std::function<void(const device::SocialAppRequestResult&)>) override {}

private:
    engine::JsonValue _answer;
};

TEST_F(FriendsPopupTest, AGraphAnswerThatListsNoIdsIsAFailedFetch) {
    // In the third case the first entry is well formed and the second is not: one bad entry fails
    // the whole answer, and no partial list is taken.
    const std::pair<const char*, engine::JsonValue> cases[] = {
        {"no data", {{"summary", {{"total_count", 3}}}}},
        {"data not a list", {{"data", "fb-a"}}},
        {"an entry without its id", {{"data", {{{"id", "fb-a"}}, {{"name", "B"}}}}}},
        {"an id that is no text", {{"data", {{{"id", 7}}}}}},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        facebook->SocialSdk = std::make_shared<FixedGraphSdk>(answer);
        EXPECT_EQ(Init(), false);
        // The failure ends the fetch at the graph step, before the backend is asked for anything.
        EXPECT_TRUE(Requests("/getFriends").empty());
        EXPECT_TRUE(log.Contains("Getting facebook friends Error: "));
        // The answer's friend ids stay out of the log.
        EXPECT_FALSE(log.Contains("fb-a"));
    }
    // The next answer that lists them is taken.
    facebook->SocialSdk = std::make_shared<FixedGraphSdk>(engine::JsonValue{{"data", {{{"id", "fb-a"}}}}});
    server.Script("/getFriends", Signed(Friends({{"fb-a", 5}}), Me));
    EXPECT_EQ(Init(), true);
    EXPECT_EQ(friends->FriendsList.size(), 1u);
}

TEST_F(FriendsPopupTest, PicturesComeOneAfterAnotherAndAFailedOneIsAskedAgainASecondLater) {
    UseSdk({"fb-a", "fb-b"});
    Link();
    // The ids are known from a first fill the backend refused; the second asks the backend only.
    server.Script("/getFriends", Signed(Friends({}, false), Me));
    ASSERT_EQ(Init(), false);
    server.Script("/getFriends", Signed(Friends({{"fb-a", 20}, {"fb-b", 10}}), Me));
    // Set only after the first fill, so that the one failure falls on a picture request and not on
    // the request for the friends' ids.
    sdk->ScriptGraph({.failFirst = 1});
    ASSERT_EQ(Init(), true);
    // Half a second of engine time, which is less than the wait of one second before the retry.
    StepFrames(5);
    // The first picture failed: nothing else is asked for during the second's wait.
    EXPECT_EQ(PictureTraffic(), (std::vector<std::string>{"ask", "error"}));
    // Two more seconds cover the retry and the second friend. Strict ask and answer pairs show
    // that one request is out at a time; parallel requests would give two asks in a row.
    StepFrames(20);
    EXPECT_EQ(PictureTraffic(), (std::vector<std::string>{"ask", "error", "ask", "answer", "ask", "answer"}));
    EXPECT_TRUE(friends->FriendsList[0]->ProfilePicture);
    EXPECT_TRUE(friends->FriendsList[1]->ProfilePicture);
}

TEST_F(FriendsPopupTest, FailedFetchesKeepTheIdsKnownAndALogoutForgetsEverything) {
    UseSdk({"fb-a"});
    Link();
    server.Script("/getFriends", Signed(Friends({{"fb-a", 5}}, false), Me));
    ASSERT_EQ(Init(), false);
    // Counts over the SDK's whole record, not since the last call, so the expected totals run 1, 1
    // and then 2 after the logout.
    const auto friendsAsked = [this] {
        int count = 0;
        for (const auto& call : sdk->Record().Calls()) {
            count += call["call"] == "GraphGet" && call["edge"] == "friends" ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(friendsAsked(), 1);
    server.Script("/getFriends", Signed(Friends({{"fb-a", 5}}), Me));
    ASSERT_EQ(Init(), true);
    EXPECT_EQ(friendsAsked(), 1) << "the known ids were asked for again";
    ASSERT_EQ(friends->FriendsList.size(), 1u);
    // The logout drops the list, the completed state and the known ids. The forgotten ids show
    // only later, when the next fill asks the graph a second time.
    facebook->LogoutToFacebook();
    EXPECT_TRUE(friends->FriendsList.empty());
    EXPECT_FALSE(friends->IsInitCompleted());
    Link();
    // The reply scripted before the logout answers this fetch as well.
    ASSERT_EQ(Init(), true);
    EXPECT_EQ(friendsAsked(), 2);
    EXPECT_EQ(friends->FriendsList.size(), 1u);
}

TEST_F(FriendsPopupTest, ThePlayersRowStandsAmongTheFriendsByTrophiesFirstOnEqual) {
    // Expected rows are written "order:trophy", with ":me" added to the player's own.
    struct Case {
        const char* name;
        std::vector<Row> friendRows;
        int myTrophy;
        std::vector<std::string> rows;
    };
    // In the first case the player's 200 equals that of fb-b and fb-c, so the row goes second,
    // ahead of both. Orders run from 1 to 5 with no shared ranks for ties.
    const Case cases[] = {
        {"among",
         {{"fb-a", 300}, {"fb-b", 200}, {"fb-c", 200}, {"fb-d", 100}},
         200,
         {"1:300", "2:200:me", "3:200", "4:200", "5:100"}},
        {"no friends", {}, 50, {"1:50:me"}},
        {"above all", {{"fb-a", 30}, {"fb-b", 20}}, 90, {"1:90:me", "2:30", "3:20"}},
        {"below all", {{"fb-a", 30}, {"fb-b", 20}}, 5, {"1:30", "2:20", "3:5:me"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> ids;
        for (const Row& row : c.friendRows) {
            ids.push_back(row.fbId);
        }
        // The cases share one fixture, so each starts by forgetting the ids and the list of the
        // case before.
        facebook->LogoutToFacebook();
        UseSdk(ids);
        Link();
        user->SetUserTrophy(c.myTrophy);
        server.Script("/getFriends", Signed(Friends(c.friendRows), Me));
        SocialPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        // The player's row counts too, so the case without friends waits for one row.
        ASSERT_TRUE(StepUntil([&] { return popup->Rows().size() == c.rows.size(); }));
        std::vector<std::string> rows;
        for (const SocialPopup::Row& row : popup->Rows()) {
            rows.push_back(std::to_string(row.order) + ":" + std::to_string(row.trophy) +
                           (row.isMe ? ":me" : ""));
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(popup->ConnectedPanel->ActiveSelf());
        EXPECT_FALSE(popup->NotConnectedPanel->ActiveSelf());
        // The rows on the recycling list, top down, show the same.
        std::vector<std::string> shown;
        // A list item may hold no row at the moment, and the panel for players who are not
        // connected has an item of the same type. Both are left out before counting.
        for (FriendListItem* item : TopDown<FriendListItem>()) {
            if (item->ShowsRow() && item != popup->MyNotConnectedListItem.Get()) {
                shown.push_back(item->OrderText->GetText() + (item->IsMe ? ":me" : ""));
            }
        }
        ASSERT_EQ(shown.size(), c.rows.size());
        // The item shows its order with a dot, so the top one reads "1.", or "1.:me" when the
        // player leads.
        EXPECT_EQ(shown.front(),
                  "1." + std::string(c.rows.front().find(":me") != std::string::npos ? ":me" : ""));
        popup->OnCloseButtonClicked();
        // Waits until the popup is gone; otherwise Open() in the next case would find this one and
        // return it.
        StepUntil([this] { return Find<SocialPopup>() == nullptr; });
    }
}

TEST_F(FriendsPopupTest, TheRowsShowTheFriendsPicturesAndThePlayersOwnFetchedByThePopup) {
    UseSdk({"fb-a"});
    Link();
    server.Script("/getFriends", Signed(Friends({{"fb-a", 5}}), Me));
    ASSERT_NE(Open(), nullptr);
    std::vector<FriendListItem*> rows;
    // Starts from an empty list on each try, so when the wait ends the list holds just the two
    // pictured rows, the friend's and the player's.
    const auto pictured = [&] {
        rows.clear();
        for (FriendListItem* item : TopDown<FriendListItem>()) {
            if (item->ShowsRow() && item->ProfileImage->GetSprite() != nullptr) {
                rows.push_back(item);
            }
        }
        return rows.size() == 2;
    };
    ASSERT_TRUE(StepUntil(pictured));
    ASSERT_TRUE(user->ProfilePicture);
    for (FriendListItem* row : rows) {
        SCOPED_TRACE(row->Order);
        const auto& sprite = row->ProfileImage->GetSprite();
        // The player's picture is kept by the user controller and a friend's by the entry in the
        // friends list.
        EXPECT_EQ(sprite->GetTexture(),
                  row->IsMe ? user->ProfilePicture : friends->FriendsList[0]->ProfilePicture);
        EXPECT_EQ(sprite->Pivot().x, 0.5f);
        EXPECT_EQ(sprite->Pivot().y, 0.5f);
        EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
    }
}

TEST_F(FriendsPopupTest, ConnectWithTheSameAccountShowsTheLinkedPanelAndWithAnotherQueuesTheAlert) {
    // No Link() here: the popup has to open for a player who is not connected.
    UseSdk({});
    server.Script("/getFriends", Signed(Friends({}), Me));
    user->SetUserTrophy(42);
    SocialPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ConnectedPanel->ActiveSelf());
    EXPECT_TRUE(popup->NotConnectedPanel->ActiveSelf());
    EXPECT_EQ(popup->MyNotConnectedListItem->Order, 1);
    EXPECT_EQ(popup->MyNotConnectedListItem->TrophyText->GetText(), "42");
    EXPECT_TRUE(log.Contains("Facebook loggid in: False"));

    // The answer names the player's own id, so the account is linked and no alert is needed.
    server.Script("/fbConnect", Signed(testing::Connect(true, Me), Me));
    popup->OnFacebookConnectButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return popup->ConnectedPanel->ActiveSelf(); }));
    EXPECT_FALSE(popup->NotConnectedPanel->ActiveSelf());
    EXPECT_TRUE(popup->InputGroup->Interactable());
    ASSERT_TRUE(StepUntil([&] { return popup->Rows().size() == 1; }));

    facebook->LogoutToFacebook();
    // The popup stayed open through the logout, so it is arranged again before the second click.
    popup->ArrangePopup();
    server.Script("/fbConnect",
                  Signed(testing::Connect(true, "uid-other", testing::OtherPassword, "Rival", 777), Me));
    popup->OnFacebookConnectButtonClicked();
    // Queued behind the social popup once the answer is in, which stays blocked until it is closed.
    ASSERT_TRUE(StepUntil([&] { return popups->QueuedCount() == 1; }));
    // A further second shows that the alert stays queued for as long as the social popup is on
    // screen.
    StepFrames(10);
    EXPECT_EQ(Find<FacebookAlertPopup>(), nullptr);
    EXPECT_FALSE(popup->InputGroup->Interactable());
    popup->OnCloseButtonClicked();
    ASSERT_TRUE(StepUntil([this] { return Find<FacebookAlertPopup>() != nullptr; }));
    EXPECT_EQ(Find<FacebookAlertPopup>()->NicknameText->GetText(), "Rival");
}

// The backend refuses "/getFriends". Each frame waits for the answers to the requests sent so
// far, so that frames (100 ms of the engine's real clock each) count only the popup's waits.
class FriendsRetryTest : public FriendsPopupTest {
protected:
    // This text begins with the line logged for each request, so counting that shorter text finds
    // refusals as well. With three requests and two refusals it matches five lines, and Sent()
    // takes off two to get three.
    static constexpr const char* RefusedLine = "Getting facebook friends from backend Error!!!";

    // The 503 stays scripted for the whole test, so retries are refused as well.
    FriendsRetryTest() {
        UseSdk({"fb-a"});
        Link();
        server.Script("/getFriends", {.status = 503, .body = "busy"});
    }

    // Requests sent and refusals heard, by the controller's log lines.
    int Sent() const { return log.Count("Getting facebook friends from backend") - Refused(); }
    int Refused() const { return log.Count(RefusedLine); }
    // The frames at which each request was sent, over `frames` frames.
    std::vector<int> Sends(int frames) {
        std::vector<int> sends;
        for (int frame = 0; frame < frames; ++frame) {
            engine.Step();
            // The engine is not stepped during this wait, so a slow answer costs no frames. It
            // ends once each request has its refusal, or after five seconds.
            Pump([this] { return Sent() == Refused(); }, std::chrono::seconds(5));
            // Requests sent before the call, such as one made during Open(), are put down to frame
            // 0. Two sent in one frame would give that frame twice.
            while (static_cast<int>(sends.size()) < Sent()) {
                sends.push_back(frame);
            }
        }
        return sends;
    }
};

TEST_F(FriendsRetryTest, AFailedFetchIsAskedAgainAfterAWaitThatDoublesAndNotOnceClosed) {
    SocialPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // 200 frames are 20 s. The waits add up to 15 s, so requests go out near frames 0, 10, 30, 70
    // and 150; a next wait of 16 s would end near frame 310, past this run.
    const std::vector<int> sends = Sends(200);
    ASSERT_EQ(sends.size(), 5u) << ::testing::PrintToString(sends);
    // 1, 2, 4 and 8 s.
    for (std::size_t i = 1; i < sends.size(); ++i) {
        // The shift gives 10, 20, 40 and 80 frames for i from 1 to 4, with one frame of tolerance.
        EXPECT_NEAR(sends[i] - sends[i - 1], 10 << (i - 1), 1) << ::testing::PrintToString(sends);
    }
    EXPECT_EQ(Requests("/getFriends").size(), 5u);
    EXPECT_TRUE(popup->Preloader->ActiveSelf());
    popup->OnCloseButtonClicked();
    // Long enough to reach the sixth request, due near frame 310 if the wait kept doubling, so a
    // retry that outlived the popup would show up here.
    StepFrames(200);
    EXPECT_EQ(Sent(), 5) << "asked again after the popup closed";
    EXPECT_EQ(Requests("/getFriends").size(), 5u);
}

TEST_F(FriendsPopupTest, AnAnswerAfterThePopupClosedChangesNothingOnIt) {
    UseSdk({"fb-a"});
    Link();
    peers::ScriptedReply slow = Signed(Friends({{"fb-a", 5}}), Me);
    // Holds the answer back so that the popup is closed while the request is still out.
    slow.delay = std::chrono::milliseconds(300);
    server.Script("/getFriends", slow);
    SocialPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnCloseButtonClicked();
    // Waits on the controller, since the popup that started the fetch is already closed.
    ASSERT_TRUE(StepUntil([&] { return friends->IsInitCompleted(); }));
    StepFrames(5);
    EXPECT_EQ(Find<SocialPopup>(), nullptr);
    // The controller keeps what came, for the next opening.
    EXPECT_EQ(friends->FriendsList.size(), 1u);
}

TEST_F(FriendsPopupTest, TheInviteSendsTheAppRequestWithItsMessage) {
    UseSdk({"fb-a"});
    Link();
    server.Script("/getFriends", Signed(Friends({{"fb-a", 5}}), Me));
    SocialPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnFacebookInviteButtonClicked();
    ASSERT_TRUE(StepUntil([this] { return log.Contains("App request: sent"); }));
    // A copy of the record, so that both iterators below belong to the same container and stay
    // valid.
    const auto calls = sdk->Record().Calls();
    const auto request =
        std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c["call"] == "AppRequest"; });
    ASSERT_NE(request, calls.end());
    EXPECT_EQ((*request)["message"], "Come and Race with me!");
}

}  // namespace
}  // namespace quendle

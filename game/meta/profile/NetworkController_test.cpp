/*
 * Drives a NetworkController against a scripted server and checks both what it sends and what its
 * callers get back. The usual course is to script a reply for a path, send a request, pump the
 * engine until the callback has run, and then read the recorded request. App requests are signed
 * with a digest keyed by their own salt followed by the user id, and replies are checked by the
 * same scheme with the salt they carry. The sign-in state therefore has to be set before a request
 * is sent, and a reply has to be signed for the same user id.
 */
#include "game/meta/profile/NetworkController.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "game/meta/profile/MetaFixture.h"
#include "plugins/VeltoLogController.h"

namespace quendle {
namespace {

using testing::MetaFixture;

// Puts the request's own salt into the expected body's "@" so the whole text can be compared.
std::string WithSalt(const std::string& expected, const std::string& salt) {
    // Only the first "@" is replaced, and a text without one comes back unchanged. With the salt
    // 123, {"salt":"@"} becomes {"salt":"123"}.
    std::string text = expected;
    if (auto at = text.find('@'); at != std::string::npos) {
        text.replace(at, 1, salt);
    }
    return text;
}

class NetworkControllerTest : public MetaFixture {
protected:
    // BuildControllers has to come first, because network and user are used right after it. Nobody
    // is signed in yet at this point; tests that need a user id call SignIn themselves.
    NetworkControllerTest() {
        BuildControllers();
        network->Init();
        user->InitUser({});
    }

    // Sets the signed-in state directly, with no authentication service involved. The expected
    // values below repeat these literals: uid-7 goes into the digests and token-abc into the
    // __session cookie.
    void SignIn() {
        user->SetSignedInUserId("uid-7");
        user->SetToken("token-abc");
    }

    // Sends through `send`, which counts its callback's calls in `calls`; waits for the reply and
    // a little longer, so a second call would show.
    int SendAndCount(const std::function<void(int& calls)>& send) {
        int calls = 0;
        send(calls);
        EXPECT_TRUE(Pump([&] { return calls > 0; }));
        Pump([] { return false; }, std::chrono::milliseconds(50));
        return calls;
    }
};

// One row of the table that the first test walks through. The name serves only to label failures
// through SCOPED_TRACE.
struct Operation {
    const char* name;
    const char* path;
    // "@" stands for the request's salt.
    const char* body;
    // Social operations are expected to send no cookie at all, while the others send exactly the
    // session cookie.
    bool social;
    // Sends the operation; the callback reports the reply's return code (or success as 0/1).
    std::function<void(NetworkController&, std::function<void(int)>)> send;
};

// The bodies are compared as whole text, so the order of the fields matters as much as their
// values. A field added to a request needs its place in the matching row.
std::vector<Operation> Operations() {
    using N = NetworkController;
    // Turns a callback taking an int into one for a reply type with a serverReturnCode. The inner
    // lambda is generic because the requests hand back different types, and it holds done by copy
    // because it runs after send has returned.
    auto code = [](auto done) { return [done](const auto& reply) { done(reply.serverReturnCode); }; };
    return {
        {"sync", "/app/syncUserData",
         R"({"salt":"@","nickname":"Ann","countryCode":"de","level":12,"highScore":7,"gold":250,"laserRushTier":0,)"
         R"("fullLifeTimestamp":100,"infiniteLifeTimestamp":0,"trackerType":"None","reachLevelQuest":{"requiredLevel":20},)"
         R"("destroyBricksQuest":{"requiredDestroyAmount":-1,"currentDestroyAmount":-1},"powerUps":[]})",
         false,
         [code](N& n, auto done) {
             // The numbers land in the body in this order: level 12, highScore 7, gold 250,
             // laserRushTier 0, then the two timestamps 100 and 0. A quest passed as nullopt is
             // not left out of the body: the destroy-bricks quest appears with -1 in both of its
             // fields. The empty power-up list is written as [].
             n.SyncUserDataRequest("Ann", "de", 12, 7, 250, 0, 100, 0, "None", ReachLevelQuestDTO(20),
                                   std::nullopt, {}, code(done));
         }},
        {"global", "/app/getGlobalLeaderboard", R"({"salt":"@","countryCode":"tr"})", false,
         [code](N& n, auto done) { n.GetGlobalLeaderboardRequest("tr", code(done)); }},
        {"local", "/app/getLocalLeaderboard", R"({"salt":"@","countryCode":"tr"})", false,
         [code](N& n, auto done) { n.GetLocalLeaderboardRequest("tr", code(done)); }},
        {"all", "/app/getAllLeaderboards", R"({"salt":"@","countryCode":"tr"})", false,
         [code](N& n, auto done) { n.GetAllLeaderboardsRequest("tr", code(done)); }},
        {"tournament", "/app/getTournamentData",
         R"({"salt":"@","tournamentActive":true,"brickAmountDelta":33})", false,
         [code](N& n, auto done) { n.GetTournamentDataRequest(33, code(done)); }},
        {"progress", "/app/updateTournamentProgress", R"({"salt":"@","brickAmountDelta":4})", false,
         [code](N& n, auto done) { n.UpdateTournamentProgressRequest(4, code(done)); }},
        {"claimTournament", "/app/claimTournamentReward", R"({"salt":"@"})", false,
         [code](N& n, auto done) { n.ClaimTournamentRewardRequest(code(done)); }},
        {"joinable", "/app/getAppropriateJoinableGuilds", R"({"salt":"@","countryCode":"fr"})", false,
         [code](N& n, auto done) { n.GetAppropriateJoinableGuildsRequest("fr", code(done)); }},
        {"search", "/app/searchAppropriateGuilds",
         R"({"salt":"@","countryCode":"fr","searchGuildPattern":"Br\"ick"})", false,
         [code](N& n, auto done) { n.SearchAppropriateGuildsRequest("fr", "Br\"ick", code(done)); }},
        {"getGuild", "/app/getGuild", R"({"salt":"@","guildId":"g1"})", false,
         [code](N& n, auto done) { n.GetGuildRequest("g1", code(done)); }},
        {"create", "/app/createGuild",
         R"({"salt":"@","guildName":"N","guildDescription":"D","countryCode":"fr","minLevelRequirement":5,"avatar":2,"status":1})",
         false, [code](N& n, auto done) { n.CreateGuildRequest("N", "D", "fr", 5, 2, 1, code(done)); }},
        {"join", "/app/joinGuild", R"({"salt":"@","guildId":"g2"})", false,
         [code](N& n, auto done) { n.JoinGuildRequest("g2", code(done)); }},
        {"leave", "/app/leaveGuild", R"({"salt":"@","guildId":"g2","countryCode":"fr"})", false,
         [code](N& n, auto done) { n.LeaveGuildRequest("g2", "fr", code(done)); }},
        {"update", "/app/updateGuild",
         R"({"salt":"@","guildId":"g3","guildName":"M","guildDescription":"E","minLevelRequirement":10,"avatar":3,"status":0})",
         false, [code](N& n, auto done) { n.UpdateGuildRequest("g3", "M", "E", 10, 3, 0, code(done)); }},
        {"purchase", "/app/purchaseProduct",
         R"({"salt":"@","gameId":"quendle","productType":"Gold5","productId":"quendle.gold5","currencyCode":"EUR",)"
         R"("paymentAmount":"0.99","receiptData":"UuKCrA==","userAdId":"ad-id-1","isTestPurchase":false})",
         false,
         [code](N& n, auto done) {
             // The receipt is the letter R and a euro sign in UTF-8, the bytes 52 E2 82 AC, which
             // give UuKCrA== in Base64. A character outside ASCII shows that the bytes are encoded
             // unchanged. The price 0.99f is sent as the text 0.99, and the advertising id comes
             // from the session, not from an argument.
             n.PurchaseRequest(ProductTypes::Gold5, "quendle.gold5", "EUR", 0.99f, "R\xE2\x82\xAC",
                               code(done));
         }},
        {"verifySubscription", "/app/verifySubscriptionRewards", R"({"salt":"@"})", false,
         [code](N& n, auto done) { n.VerifySubscriptionRewardsRequest(code(done)); }},
        {"claimSubscription", "/app/claimSubscriptionRewards", R"({"salt":"@"})", false,
         [code](N& n, auto done) { n.ClaimSubscriptionRewardsRequest(code(done)); }},
        {"freeGold", "/app/claimFreeGold", R"({"salt":"@"})", false,
         [code](N& n, auto done) { n.ClaimFreeGoldRequest(code(done)); }},
        {"fbConnect", "/fbConnect", R"({"salt":"@","jwt":"","fbId":"fb1","accessToken":"at"})", true,
         [](N& n, auto done) {
             // Maps success to 0, so that the test can expect the same single 0 from social and
             // app operations.
             n.FbConnectRequest("fb1", "at", [done](const auto& r) { done(r.success ? 0 : 1); });
         }},
        {"friends", "/getFriends", R"({"salt":"@","jwt":"","friendFbIds":["a","b"]})", true,
         [](N& n, auto done) {
             n.GetFriendsRequest({"a", "b"}, [done](const auto& r) { done(r.success ? 0 : 1); });
         }},
    };
}

// Goes through the whole table with one reply. Its body holds both serverReturnCode 0 and success
// true, so either kind of callback in the table reports 0.
TEST_F(NetworkControllerTest, EveryOperationSendsItsSignedBodyToItsPathAndTakesTheVerifiedReply) {
    SignIn();
    // The purchase row expects this id as its userAdId, so it must be set before the loop.
    session->SetAdId("ad-id-1");
    const std::string replyBody =
        R"({"salt":"998877","serverReturnCode":0,"serverTimestamp":5,"success":true})";
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        server.Script(op.path, Signed(replyBody, "uid-7"));
        // The server's record grows from row to row, so each operation is checked by the increase
        // of one and not by a fixed total.
        const std::size_t before = server.Requests().size();
        std::vector<int> codes;
        op.send(*network, [&](int c) { codes.push_back(c); });
        ASSERT_TRUE(Pump([&] { return !codes.empty(); }));
        // Comparing the whole list also catches a callback that has already run twice.
        EXPECT_EQ(codes, std::vector<int>{0});

        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), before + 1);
        // Refers into the local list above, which stays alive until the end of the iteration.
        const peers::RecordedRequest& sent = requests.back();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.path, op.path);
        EXPECT_EQ(sent.Header("Content-Type"), "application/json; charset=UTF-8");
        // The client picks the salt, so it cannot be written into the table. It is read from the
        // sent body and then put into the expected one.
        const std::string salt = SaltOf(sent.body);
        EXPECT_EQ(sent.body, WithSalt(op.body, salt));
        // The salt and the user id are joined without a separator: a salt of 42 gives the key
        // 42uid-7. The digest covers the body exactly as sent, salt included.
        EXPECT_EQ(sent.Header("hash"), Digest(salt + "uid-7", sent.body));
        using Cookies = std::vector<std::pair<std::string, std::string>>;
        // Comparing the complete cookie list also rejects an extra cookie beside the session one.
        EXPECT_EQ(sent.cookies, (op.social ? Cookies{} : Cookies{{"__session", "token-abc"}}));
        // Salts are plain decimal digits in the engine's integer range.
        ASSERT_FALSE(salt.empty());
        // An empty salt would pass this search and then make std::stoll throw, which is why
        // emptiness is ruled out first.
        EXPECT_EQ(salt.find_first_not_of("0123456789"), std::string::npos);
        // The bound is one below the largest 32-bit signed integer. Parsing into a long long lets
        // a salt slightly too large fail the comparison instead of overflowing.
        EXPECT_LE(std::stoll(salt), 2147483646LL);
    }
}

// The receipt and the advertising id must reach the server yet stay out of the log, so the test
// looks at both sides.
TEST_F(NetworkControllerTest, TheRequestLogShowsNoReceiptOrAdvertisingId) {
    // The studio logger's switch, as a developer build would set it.
    struct LoggingOn {
        // The switch is static and outlives the test. Resetting it in a destructor turns logging
        // off again even when an ASSERT leaves the function early.
        LoggingOn() { velto::VeltoLogController::IsLoggingEnabled = true; }
        ~LoggingOn() { velto::VeltoLogController::IsLoggingEnabled = false; }
    } loggingOn;
    SignIn();
    session->SetAdId("ad-id-secret");
    server.Script("/app/purchaseProduct",
                  Signed(R"({"salt":"2","serverReturnCode":0,"serverTimestamp":1})", "uid-7"));
    // The scripted reply carries 0, so any value other than 99 means that the callback has run.
    // Other tests here use the same marker.
    int code = 99;
    const std::string receipt = "receipt-secret";
    network->PurchaseRequest(ProductTypes::Gold5, "quendle.gold5", "EUR", 0.99f, receipt,
                             [&](const PurchaseResponseDTO& r) { code = r.serverReturnCode; });
    ASSERT_TRUE(Pump([&] { return code != 99; }));
    const std::string sent = server.Requests().back().body;
    const std::string encoded = engine::Base64::Encode(engine::AsBytes(receipt));
    // These two checks come before the log is searched: if the values had never been sent, their
    // absence from the log would prove nothing.
    ASSERT_NE(sent.find(encoded), std::string::npos);
    ASSERT_NE(sent.find("ad-id-secret"), std::string::npos);

    // The request must have been logged at all, otherwise the searches for secrets below would
    // pass on an empty log.
    EXPECT_TRUE(
        log.Contains("[NetworkController] -> PrepareAppRequest -> URL: /app/purchaseProduct - Data JSON: "));
    // The neighbouring fields stay readable and only the two values are masked. The second literal
    // needs the delimiter x because the text (hidden)" contains the sequence that would end a
    // plain raw string.
    EXPECT_TRUE(log.Contains(R"("productId":"quendle.gold5","currencyCode":"EUR","paymentAmount":"0.99",)"
                             R"x("receiptData":"(hidden)","userAdId":"(hidden)","isTestPurchase":false})x"));
    // The receipt is looked for both in its raw form and in Base64, since either would give it
    // away. The token and the user id are not part of the body but must not be logged either.
    for (const std::string& secret :
         {encoded, receipt, std::string("ad-id-secret"), std::string("token-abc"), std::string("uid-7")}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

TEST_F(NetworkControllerTest, APurchaseAfterTheIdentifierRequestFailedCarriesAnEmptyUserAdId) {
    // The phone's identifier service refuses, as when tracking is not authorized, handing the
    // zeroed identifier beside its error; the answer comes a frame after the session's start asked.
    SessionDataController::SetAdvertisingIdentifierSource(
        [this](SessionDataController::IdentifierAnswer answer) {
            engine.MainThread().Post([answer] {
                answer("00000000-0000-0000-0000-000000000000", false, "Tracking not authorized");
            });
        });
    // One frame lets the session's start ask, the next delivers the posted answer.
    engine.StepFrames(2);
    // The source is static, so it is removed before the first ASSERT that could end the test and
    // leave it behind for others.
    SessionDataController::SetAdvertisingIdentifierSource({});
    // Confirms that the refusal has been handled before the purchase is sent.
    ASSERT_TRUE(log.Contains("IDFA could not be fetched -> Tracking not authorized"));

    SignIn();
    server.Script("/app/purchaseProduct",
                  Signed(R"({"salt":"2","serverReturnCode":0,"serverTimestamp":1})", "uid-7"));
    int code = 99;
    network->PurchaseRequest(ProductTypes::Gold5, "quendle.gold5", "EUR", 0.99f, "receipt",
                             [&](const PurchaseResponseDTO& r) { code = r.serverReturnCode; });
    ASSERT_TRUE(Pump([&] { return code != 99; }));
    auto body = engine::Json::Parse(server.Requests().back().body);
    ASSERT_TRUE(body);
    // The default value tells a field that is absent from one that is present but empty; only the
    // latter passes.
    EXPECT_EQ(engine::Json::Get<std::string>(*body, "userAdId", "(missing)"), "");
}

// Three outcomes are told apart: a verified reply keeps its own code, a parsed reply that fails
// the signature check gives -10, and a reply that cannot be used gives -1.
TEST_F(NetworkControllerTest, BadRepliesGiveTheirCodeAndExactlyOneCallback) {
    SignIn();
    // Low limits let the row without an answer run into its time-out while Pump is still waiting.
    config->SetTimeout(1);
    config->SetConnectionTimeout(1);
    const std::string body = R"({"salt":"4711","serverReturnCode":7,"serverTimestamp":123,"country":"de"})";
    // Keyed by the salt in the body, 4711, followed by the signed-in user id.
    const std::string good = Digest("4711uid-7", body);
    std::string upper = good;
    for (char& c : upper) {
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values other than EOF.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    struct Case {
        const char* name;
        peers::ScriptedReply reply;
        int code;
        int serverTimestamp;
    };
    // A reply that cannot be used has no server time to offer, so the callback gets the client's
    // time in whole seconds instead of 123.
    const int now = static_cast<int>(StartUtcMs / 1000);
    peers::ScriptedReply noAnswer;
    noAnswer.noAnswer = true;
    // Each bad row differs from the good one in the point it tests. The wrong hash is keyed by the
    // salt alone, without the user id. The 500 reply has a correct hash, so its status decides.
    // The empty and garbage bodies have no salt, so their hashes are keyed by the user id only,
    // and it is the body that makes them fail. The upper-case row shows that the comparison
    // ignores case.
    const std::vector<Case> cases = {
        {"matching", {200, "application/json", {{"hash", good}}, body}, 7, 123},
        {"upper-case hash", {200, "application/json", {{"hash", upper}}, body}, 7, 123},
        {"wrong hash", {200, "application/json", {{"hash", Digest("4711", body)}}, body}, -10, 123},
        {"no hash", {200, "application/json", {}, body}, -10, 123},
        {"status 500", {500, "application/json", {{"hash", good}}, body}, -1, now},
        {"empty body", {200, "application/json", {{"hash", Digest("uid-7", "")}}, ""}, -1, now},
        {"garbage", {200, "application/json", {{"hash", Digest("uid-7", "<html>")}}, "<html>"}, -1, now},
        {"time-out", noAnswer, -1, now},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Script("/app/syncUserData", c.reply);
        std::vector<SyncUserDataResponseDTO> replies;
        network->SyncUserDataRequest("n", "de", 1, 0, 0, 0, 0, 0, "None", std::nullopt, std::nullopt, {},
                                     [&](const SyncUserDataResponseDTO& r) { replies.push_back(r); });
        ASSERT_TRUE(Pump([&] { return !replies.empty(); }));
        // The condition is never true, so this pumps for the full 50 ms and gives a second
        // callback time to show up before the count is checked.
        Pump([] { return false; }, std::chrono::milliseconds(50));
        ASSERT_EQ(replies.size(), 1U);
        EXPECT_EQ(replies[0].serverReturnCode, c.code);
        EXPECT_EQ(replies[0].serverTimestamp, c.serverTimestamp);
        // A failed check replaces only the return code: 7 becomes -10, while the timestamp 123 and
        // the country remain as parsed.
        if (c.code == -10) {
            EXPECT_EQ(replies[0].country, "de");  // the parsed fields stay
        }
    }
}

// The callback is kept per kind of request, not per request. The second global request replaces
// the first one's callback, so both answers reach the second caller, and the local leaderboard in
// between is unaffected.
TEST_F(NetworkControllerTest, OverlappingRequestsOfAKindBothAnswerTheNewestCaller) {
    SignIn();
    peers::ScriptedReply slow = Signed(R"({"salt":"1","serverReturnCode":0,"serverTimestamp":1})", "uid-7");
    // The delay keeps the first request unanswered until the third has been sent; an immediate
    // answer could still reach the first caller.
    slow.delay = std::chrono::milliseconds(200);
    server.Script("/app/getGlobalLeaderboard", slow);
    server.Script("/app/getLocalLeaderboard", slow);
    int first = 0;
    int second = 0;
    int local = 0;
    network->GetGlobalLeaderboardRequest("de", [&](const GetLeaderboardResponseDTO&) { ++first; });
    network->GetLocalLeaderboardRequest("de", [&](const GetLeaderboardResponseDTO&) { ++local; });
    network->GetGlobalLeaderboardRequest("de", [&](const GetLeaderboardResponseDTO&) { ++second; });
    // Waiting for both global answers makes the zero checked below meaningful, as no answer is
    // then outstanding.
    ASSERT_TRUE(Pump([&] { return second == 2 && local == 1; }));
    EXPECT_EQ(first, 0);
}

// SignIn is deliberately not called. The reply is signed without a user id, so its digest is keyed
// by the salt 9 alone.
TEST_F(NetworkControllerTest, BeforeSignInRequestsCarryAnEmptyCookieAndAreSignedWithoutAUserId) {
    server.Script("/app/claimFreeGold", Signed(R"({"salt":"9","serverReturnCode":0,"serverTimestamp":1})"));
    int code = 99;
    network->ClaimFreeGoldRequest([&](const ClaimFreeGoldResponseDTO& r) { code = r.serverReturnCode; });
    ASSERT_TRUE(Pump([&] { return code != 99; }));
    EXPECT_EQ(code, 0);  // verified with the empty user id too
    const peers::RecordedRequest sent = server.Requests().back();
    // The session cookie is sent with an empty value, not left out as it is for social requests.
    EXPECT_EQ(sent.cookies, (std::vector<std::pair<std::string, std::string>>{{"__session", ""}}));
    EXPECT_EQ(sent.Header("hash"), Digest(SaltOf(sent.body), sent.body));
}

// Social and app replies treat a failed check differently. A social reply keeps its return code
// and loses its success flag, while an app reply has its code replaced by -10.
TEST_F(NetworkControllerTest, SocialRepliesFailingTheirCheckReportNoSuccessAndGuildUpdatesPassTheCode) {
    SignIn();
    const std::string body =
        R"({"salt":"3","serverReturnCode":72,"serverTimestamp":1,"success":true,"userId":"u"})";
    // The body claims success, so the false expected below can only come from the hash that does
    // not match.
    server.Script("/fbConnect", {200, "application/json", {{"hash", "00"}}, body});
    std::optional<FbConnectResponseDTO> fb;
    network->FbConnectRequest("fb", "at", [&](const FbConnectResponseDTO& r) { fb = r; });
    ASSERT_TRUE(Pump([&] { return fb.has_value(); }));
    EXPECT_FALSE(fb->success);
    EXPECT_EQ(fb->serverReturnCode, 72);
    EXPECT_EQ(fb->userId, "u");

    const std::string guild =
        R"({"salt":"5","serverReturnCode":62,"serverTimestamp":1,"guildId":"g","guild":{"x":1}})";
    std::vector<int> codes;
    // The same guild body is sent twice, first with a valid signature and then with a bad one. Its
    // code 62 passes through the first time and turns into -10 the second time.
    server.Script("/app/updateGuild", Signed(guild, "uid-7"));
    network->UpdateGuildRequest("g", "n", "d", 0, 0, 0,
                                [&](const BaseResponseDTO& r) { codes.push_back(r.serverReturnCode); });
    ASSERT_TRUE(Pump([&] { return codes.size() == 1; }));
    server.Script("/app/updateGuild", {200, "application/json", {{"hash", "bad"}}, guild});
    network->UpdateGuildRequest("g", "n", "d", 0, 0, 0,
                                [&](const BaseResponseDTO& r) { codes.push_back(r.serverReturnCode); });
    ASSERT_TRUE(Pump([&] { return codes.size() == 2; }));
    EXPECT_EQ(codes, (std::vector<int>{62, -10}));
}

// The admin request goes outside the signing scheme: the key in the body takes the place of hash
// and cookie, even though a user is signed in.
TEST_F(NetworkControllerTest, TheAdminFormCarriesTheKeyFirstWithoutHashOrCookieAndIsNotLogged) {
    SignIn();
    // The reply has no hash header and is still accepted, so admin replies are not checked against
    // a signature.
    server.Script("/adminPanel/saveEditorLevels", {200, "application/json", {}, R"({"serverReturnCode":0})"});
    int code = 99;
    network->SaveEditorLevelRequest("designer", {{3, "{\"level\":3}"}},
                                    [&](const BaseResponseDTO& r) { code = r.serverReturnCode; });
    ASSERT_TRUE(Pump([&] { return code != 99; }));
    EXPECT_EQ(code, 0);
    const peers::RecordedRequest sent = server.Requests().back();
    // The level is sent as JSON text inside a JSON string, hence the escaped quotes. The map entry
    // with key 3 becomes an array element with level 3.
    EXPECT_EQ(sent.body, R"({"key":")" + std::string(128, 'K') +
                             R"(","username":"designer","data":[{"level":3,"levelData":"{\"level\":3}"}]})");
    EXPECT_FALSE(sent.HasHeader("hash"));
    EXPECT_TRUE(sent.cookies.empty());
    // Searching for a run of 16 characters also finds a key that was logged only in part.
    EXPECT_FALSE(log.Contains(std::string(16, 'K')));

    // Without the key from the environment nothing goes out.
    GameBackendSettings settings = GameBackendSettings::Current();
    // The settings are changed on a copy, which takes effect only through SetCurrent.
    settings.adminKey.clear();
    GameBackendSettings::SetCurrent(settings);
    code = 99;
    network->SaveEditorLevelRequest("designer", {},
                                    [&](const BaseResponseDTO& r) { code = r.serverReturnCode; });
    // The failure is not reported from inside the call: the callback runs on a later pump, so
    // callers see the same order as with a real reply.
    EXPECT_EQ(code, 99);
    ASSERT_TRUE(Pump([&] { return code != 99; }));
    EXPECT_EQ(code, -1);
    // Only the first save has reached the server; the one without a key added no request.
    EXPECT_EQ(server.Requests().size(), 1U);
}

// The HTTP status alone decides whether an answer is kept. The 500 reply is reported with an empty
// status and not cached, so the next call asks again.
TEST_F(NetworkControllerTest, TheFirstCountryAnswerWithStatus200IsCachedWhateverItsStatus) {
    server.Script("/geo/json", {500, "application/json", {}, "{}"});
    std::vector<CountryCodeResponseDTO> answers;
    auto keep = [&](const CountryCodeResponseDTO& a) { answers.push_back(a); };
    network->FindCountryCode(keep);
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].status, "");

    // The status field says fail, but the HTTP status is 200, so this answer is the one that
    // stays.
    server.Script("/geo/json", {200, "application/json", {}, R"({"status":"fail","countryCode":"XX"})"});
    network->FindCountryCode(keep);
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
    network->FindCountryCode(keep);
    // There is no Pump before this check, so the callback must have run inside the call.
    ASSERT_EQ(answers.size(), 3U);  // at once, from the cache
    EXPECT_EQ(answers[2].status, "fail");
    EXPECT_EQ(answers[2].countryCode, "XX");
    // Three calls made two requests: the 500, the 200, and none for the cached answer.
    EXPECT_EQ(server.Requests().size(), 2U);
    for (const peers::RecordedRequest& sent : server.Requests()) {
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.body, "");
        // No header of the client's own choosing: no form content type, no accept-anything.
        EXPECT_FALSE(sent.HasHeader("Content-Type"));
        EXPECT_FALSE(sent.HasHeader("Accept"));
        EXPECT_FALSE(sent.HasHeader("hash"));
        EXPECT_TRUE(sent.cookies.empty());
    }
}

// Support tickets use neither signature nor session cookie, although a user is signed in here.
TEST_F(NetworkControllerTest, ASupportTicketIsAPlainJsonPost) {
    SignIn();
    server.Script(
        "/base/supportTicket",
        {200, "application/json", {}, R"({"data":"ticket 12","hash":"","salt":"","success":true})"});
    std::optional<std::pair<bool, std::string>> result;
    // The callback receives the reply's success flag and its data text, not the whole reply.
    network->SendSupport("a@b.c", "It \"breaks\"",
                         [&](bool ok, const std::string& text) { result.emplace(ok, text); });
    ASSERT_TRUE(Pump([&] { return result.has_value(); }));
    EXPECT_EQ(*result, std::make_pair(true, std::string("ticket 12")));
    const peers::RecordedRequest sent = server.Requests().back();
    EXPECT_EQ(sent.body, R"({"email":"a@b.c","content":"It \"breaks\"","gameID":"quendle-test"})");
    // App requests name a charset in their content type; this one does not.
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_FALSE(sent.HasHeader("hash"));
    EXPECT_TRUE(sent.cookies.empty());
}

// The nearest float to 0.99 is slightly off, yet the text must be 0.99: just enough digits to
// identify the float. Large values are written out, so 2.5e7f gives 25000000 and not an exponent
// form.
TEST(NetworkControllerText, PricesArePlainInvariantDecimalsWithTheShortestDigits) {
    // Round prices, common in several currencies, never take an exponent.
    const std::vector<std::pair<float, const char*>> cases = {
        {0.99f, "0.99"},         {4.0f, "4"},          {1234.5f, "1234.5"}, {100000.0f, "100000"},
        {1000000.0f, "1000000"}, {2.5e7f, "25000000"}, {0.0001f, "0.0001"}, {149900.0f, "149900"},
    };
    for (const auto& [price, text] : cases) {
        EXPECT_EQ(NetworkController::InvariantFloatText(price), text) << price;
    }
}

}  // namespace
}  // namespace quendle

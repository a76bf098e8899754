/*
 * Drives the game's own clients against a LocalPeers instance and checks both the answers they get
 * and the activity lines the peers report. The fixture writes the peers' settings to a file and
 * makes it the run's settings before a test body starts, so the clients find the peers the way the
 * game would. Replies tied to the engine's main thread are awaited with Pump. The platform clients
 * and the remote configuration are awaited with WaitUntil, and their callbacks write to atomics.
 */
#include "peers/LocalPeers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/auth/LocalAnonymousAuth.h"
#include "device/remote_config/LocalRemoteConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebSocketClient.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "engine/testing/TempFolder.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/AuthSettings.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/FbConnectResponseDTO.h"
#include "game/records/GetFriendsResponseDTO.h"
#include "game/records/GuildDTO.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatSettings.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"
#include "platform_clients/ostra/OstraPlatformClient.h"
#include "platform_clients/testing/ConsoleCapture.h"
#include "platform_clients/testing/ScaledWaits.h"
#include "platform_clients/testing/WaitUntil.h"
#include "tests/peers/Pump.h"

namespace peers {
namespace {

using platform_clients::RequestStatus;
using platform_clients::testing::WaitUntil;

// Opens the client's transport and logs it in; true once it is logged in.
template <class Client, class Login>
bool StartAndLogIn(Client& client, Login login) {
    client.Initialize(platform_clients::EnvironmentMode::Live, false);
    client.OpenTransport();
    // Both clients' login requests have an apiKey member, which lets one template serve the two.
    // The request is taken by value so that it can be filled in here and then moved on.
    login.apiKey = "key";
    client.Login(std::move(login));
    return WaitUntil([&] { return client.LoggedIn(); });
}

// Member order matters here. The settings file's path is built from folder, and the peers are
// running before the constructor body asks for their settings text. The engine is declared last
// and so is destroyed first, while the peers it may still be talking to exist. The destructor body
// runs before any of them goes.
class LocalPeersTest : public ::testing::Test {
protected:
    LocalPeersTest() {
        engine::Files::SetDataFolder(folder / "data");
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function, which a
        // constructor does not allow.
        EXPECT_TRUE(engine::Files::WriteAllText(settingsFile, localPeers.SettingsText()).Ok());
        // The run's settings, read as the game reads them: the assets, then the settings file.
        const auto file = engine::SettingsFile::Read(settingsFile);
        EXPECT_TRUE(file) << file.Error();
        // If reading failed, the check above has already failed the test, and an empty file is
        // used instead of dereferencing an error.
        engine::Settings::UseFile(file ? *file : engine::SettingsFile{});
    }
    ~LocalPeersTest() override {
        // Settings and the data folder are static state shared by the whole process, so both are
        // put back for the next test.
        engine::Settings::Reset();
        engine::Files::SetDataFolder({});
    }

    // Loads with an empty settings file, which leaves the value the assets ship. The peers need it
    // before their own settings file can exist, and SettingsText does not override the prefix, so
    // the game and the backend peer work with the same one.
    static std::string RequestHashPrefix() {
        return engine::Settings::Load<quendle::GameBackendSettings>(engine::SettingsFile{})
            ->requestHashPrefix;
    }

    bool Pump(const std::function<bool()>& done) { return PumpUntil(engine.MainThread(), done); }

    engine::TempFolder folder{"local-peers"};
    std::filesystem::path settingsFile = folder / "settings.json";
    // Read past the run's settings file in the same way, since the chat's key and IV must match
    // what the game loads from its asset.
    static quendle::ChatSettings ShippedChat() {
        return *engine::Settings::Load<quendle::ChatSettings>(engine::SettingsFile{});
    }

    LocalPeers localPeers{RequestHashPrefix(), ShippedChat().cipherKey, ShippedChat().cipherIv};
    engine::Engine engine;
};

TEST_F(LocalPeersTest, ItsSettingsFilePointsEveryClientAtItsPeerOverVerifiedTls) {
    // The game backend, through the game's own client: a signed reply verified (code 0, where a
    // failed connection gives -1 and a bad signature -10) and the country lookup.
    auto& network = engine.GetWorld().CreateObject("Network").AddComponent<quendle::NetworkController>();
    network.Init();
    // Empty means no reply yet, which a plain int could not tell from the success code 0.
    std::optional<int> syncCode;
    network.SyncUserDataRequest(
        "Ann", "de", 3, 0, 100, 0, 0, 0, "None", std::nullopt, std::nullopt, {},
        [&](const quendle::SyncUserDataResponseDTO& r) { syncCode = r.serverReturnCode; });
    ASSERT_TRUE(Pump([&] { return syncCode.has_value(); }));
    std::optional<std::string> country;
    // Sent after the sync reply has arrived, which fixes the order of the two backend lines
    // compared at the end.
    network.FindCountryCode([&](const quendle::CountryCodeResponseDTO& r) { country = r.countryCode; });
    ASSERT_TRUE(Pump([&] { return country.has_value(); }));
    EXPECT_EQ(*syncCode, 0);
    EXPECT_EQ(*country, "DE");

    // The anonymous sign-in, through the device's stand-in at the settings' auth address.
    const quendle::AuthSettings& authSettings = quendle::AuthSettings::Current();
    device::LocalAnonymousAuth auth(engine.MainThread(), authSettings.authAddress, authSettings.caFile);
    // An empty id also stands for no answer, so a sign-in that fails without an id ends at the
    // assertion below.
    std::string userId;
    auth.SignInAnonymously([&](device::AuthOutcome, const device::AuthAccount& account, const std::string&) {
        userId = account.userId;
    });
    ASSERT_TRUE(Pump([&] { return !userId.empty(); }));

    // The remote-configuration document, through the device's stand-in at the settings' address.
    engine::Files::SetDataFolder(folder / "data");
    {
        device::LocalRemoteConfig remoteConfig(engine::Settings::Current<device::RemoteConfigSettings>());
        // 0 is pending, 1 success and -1 failure. A failed fetch therefore ends the wait at once
        // and shows up in the check after it.
        std::atomic<int> fetched{0};
        remoteConfig.FetchAsync(std::chrono::seconds(0),
                                [&](bool succeeded) { fetched = succeeded ? 1 : -1; });
        ASSERT_TRUE(WaitUntil([&] { return fetched.load() != 0; }));
        EXPECT_EQ(fetched.load(), 1);
    }
    engine::Files::SetDataFolder({});

    // The two platform clients log in and make a call each.
    platform_clients::testing::ConsoleCapture console;
    // Declared outside the scope that holds the clients, as the console is, so both are destroyed
    // after the clients they were handed to.
    platform_clients::testing::ScaledWaits waits{10};
    std::atomic<int> consentAnswers{0};
    std::atomic<int> balances{0};
    {
        norvo::NorvoPlatformClient publisher(norvo::NorvoPlatformClient::RunSettings(), console.Console(),
                                             waits);
        publisher.ConsentApplicabilityReceivedEvent.Add([&](RequestStatus status, bool) {
            // A success adds 1 and any other status 100, so a total of 1 means one answer and a
            // good one. Two successes would give 2, and a success with a failure 101.
            consentAnswers += status == RequestStatus::SuccessCompleted ? 1 : 100;
        });
        ASSERT_TRUE(StartAndLogIn(publisher, HadrelClient::LoginRequest{}));
        publisher.RequestConsentApplicability();
        ASSERT_TRUE(WaitUntil([&] { return consentAnswers.load() > 0; }));

        ostra::OstraPlatformClient web3(ostra::OstraPlatformClient::RunSettings(), console.Console(), waits);
        web3.TokenBalanceRequestResulted.Add(
            [&](const std::string&, const std::string&, RequestStatus status) {
                balances += status == RequestStatus::SuccessCompleted ? 1 : 100;
            });
        ASSERT_TRUE(StartAndLogIn(web3, OvoClient::LoginRequest{}));
        web3.GetTokenBalances("0xwallet", "7");
        ASSERT_TRUE(WaitUntil([&] { return balances.load() > 0; }));
    }
    // Compared after both clients are gone, so an extra answer that came while they were closing
    // would be counted too.
    EXPECT_EQ(consentAnswers.load(), 1);
    EXPECT_EQ(balances.load(), 1);

    // The WebSocket server echoes, to a client trusting the same CA.
    engine::WebSocketClient webSocket(engine.MainThread(),
                                      {.caFile = quendle::GameBackendSettings::Current().caFile});
    std::vector<std::string> echoed;
    // Text is sent from the open handler, and both handlers are in place before Connect, so
    // neither the opening nor the echo can come too early to be noticed.
    webSocket.SetOnOpen([&] { webSocket.SendText("hello"); });
    webSocket.SetOnMessage([&](const engine::WebSocketMessage& message) { echoed.push_back(message.data); });
    ASSERT_TRUE(webSocket.Connect(localPeers.WebSocketUrl()));
    ASSERT_TRUE(Pump([&] { return !echoed.empty(); }));
    EXPECT_EQ(echoed, std::vector<std::string>{"hello"});

    // The list follows NewActivity's order of peers and holds exactly what this test caused. The
    // last line is the "hello" the client sent, 5 bytes long. The echo going back adds no line.
    EXPECT_EQ(
        localPeers.NewActivity(),
        (std::vector<std::string>{"backend: POST /app/syncUserData", "backend: POST /geo/json",
                                  "auth: POST /signInAnonymously", "remote configuration: GET /remoteConfig",
                                  "publisher service: login", "publisher service: isConsentNeeded",
                                  "web3 service: login", "web3 service: getTokenBalance",
                                  "WebSocket: connection to /", "WebSocket: text frame of 5 bytes"}));
    // Nothing has been sent since, and the counters already stand at the end of each list.
    EXPECT_TRUE(localPeers.NewActivity().empty());
}

TEST_F(LocalPeersTest, TheGuildAnswersAndTheChatRoomServeTheGameClients) {
    auto& network = engine.GetWorld().CreateObject("Network").AddComponent<quendle::NetworkController>();
    network.Init();
    std::optional<quendle::GetGuildResponseDTO> guild;
    // This request and the next are under way together. Each has its own optional, so the replies
    // may come in either order.
    network.JoinGuildRequest("g-local-1", [&](const quendle::GetGuildResponseDTO& reply) { guild = reply; });
    std::optional<quendle::GetGuildsResponseDTO> suggested;
    network.GetAppropriateJoinableGuildsRequest(
        "de", [&](const quendle::GetGuildsResponseDTO& reply) { suggested = reply; });
    ASSERT_TRUE(Pump([&] { return guild && suggested; }));
    EXPECT_EQ(guild->serverReturnCode, 0);
    EXPECT_EQ(guild->guildId, "g-local-1");
    // Asserted before the next line dereferences a second conversion of the same reply.
    ASSERT_TRUE(quendle::GuildDTO::From(guild->guild));
    EXPECT_EQ(quendle::GuildDTO::From(guild->guild)->guildName, "Local Bricks");
    ASSERT_EQ(suggested->guilds.size(), 1U);

    // The chat controller takes the settings file's host, port and CA, and the asset's key.
    auto& chat = engine.GetWorld().CreateObject("Chat").AddComponent<quendle::ChatController>();
    // Stays 0 until the room sends its history. The awaited value 1 is the count with this player
    // as the one member online.
    int online = 0;
    chat.ChatHistoryReceived.Add(
        [&](const std::vector<quendle::ChatMessageDTO>&, int count) { online = count; });
    chat.ConnectToChatServer("uid-1", "Local Player", "g-local-1");
    ASSERT_TRUE(Pump([&] { return online == 1; }));
    // Sent once the history has arrived, when the connection is known to be up.
    chat.SendTextMessageToChatServer(quendle::ChatMessageTypes::UpdateChat,
                                     quendle::UpdateChatMessageDTO("uid-1", "Local Player", "hello"));
    // Waits for the frame at the peer, since the message needs no answer for this test.
    ASSERT_TRUE(localPeers.Chat().WaitForFrames(1));
    EXPECT_EQ(localPeers.Chat().Connections()[0].roomId, "g-local-1");
    const auto activity = localPeers.NewActivity();
    // One line is searched for instead of comparing the whole list, which also holds the two guild
    // requests and the chat frame.
    EXPECT_NE(std::find(activity.begin(), activity.end(), "guild chat: connection to /quendlechat"),
              activity.end());
}

TEST_F(LocalPeersTest, TheNftDocumentsNameTheirPicturesAndTheDownloadsTrustTheirCertificate) {
    const auto settings = engine::Json::Parse(localPeers.SettingsText());
    ASSERT_TRUE(settings);
    engine::HttpClientSettings trusted;
    // Taken from the settings text and not from the certificates directly, so the test also covers
    // the "OmnaraDownloads" record.
    trusted.caFile = (*settings)["OmnaraDownloads"]["caFile"].get<std::string>();
    engine::HttpClient client(engine.MainThread(), trusted);
    std::optional<engine::HttpResponse> document;
    std::optional<engine::HttpResponse> picture;
    engine::HttpRequest request;
    // Token 7 is one of the two the LocalPeers constructor adds.
    request.url = localPeers.NftDocuments().DocumentUrl(7);
    client.Send(request, [&](engine::HttpResponse response) { document = std::move(response); });
    ASSERT_TRUE(Pump([&] { return document.has_value(); }));
    ASSERT_TRUE(document->Succeeded()) << document->errorMessage;
    const auto image = engine::Json::Parse(document->body);
    ASSERT_TRUE(image);
    // A document without an image yields the empty default, which does not match the picture's
    // address.
    EXPECT_EQ(engine::Json::Get<std::string>(*image, "image", ""), localPeers.NftDocuments().PictureUrl(7));
    // The same request object is used again with the new address, after the first reply has come.
    request.url = localPeers.NftDocuments().PictureUrl(7);
    client.Send(request, [&](engine::HttpResponse response) { picture = std::move(response); });
    ASSERT_TRUE(Pump([&] { return picture.has_value(); }));
    // The leading bytes of the PNG signature. P is not a hexadecimal digit, so the escape ends
    // after 89.
    EXPECT_TRUE(picture->body.starts_with("\x89PNG"));
    EXPECT_EQ(localPeers.NewActivity(),
              (std::vector<std::string>{"NFT documents: GET /nft/7.json", "NFT documents: GET /nft/7.png"}));
}

TEST_F(LocalPeersTest, TheStoreOperationsAnswerTheirScriptedCodesInTurnThenTheLastAgain) {
    // Three texts that must be refused: no equals sign, a code that is not a number, and an empty
    // path.
    EXPECT_FALSE(localPeers.Backend().ScriptCodes("/app/purchaseProduct"));
    EXPECT_FALSE(localPeers.Backend().ScriptCodes("/app/purchaseProduct=1,x"));
    EXPECT_FALSE(localPeers.Backend().ScriptCodes("=0"));
    ASSERT_TRUE(localPeers.Backend().ScriptCodes("/app/purchaseProduct=-5,113"));
    auto& network = engine.GetWorld().CreateObject("Network").AddComponent<quendle::NetworkController>();
    network.Init();
    std::vector<int> codes;
    // Each reply is awaited before the next request goes out, so codes holds them in the order
    // sent. The counter doubles as the number of replies to wait for.
    for (std::size_t sent = 1; sent <= 3; ++sent) {
        network.PurchaseRequest(
            quendle::ProductTypes::Gold5, "quendle.gold5", "EUR", 0.99F, "receipt",
            [&](const quendle::PurchaseResponseDTO& reply) { codes.push_back(reply.serverReturnCode); });
        ASSERT_TRUE(Pump([&] { return codes.size() == sent; }));
    }
    // Three requests meet two scripted codes: the first takes -5, the second 113, and the third
    // repeats 113 because the list has run out.
    EXPECT_EQ(codes, (std::vector<int>{-5, 113, 113}));
}

TEST_F(LocalPeersTest, ASocialLoginBelongsToThePlayersOwnAccountOrTheScriptedOneAndEveryIdHasAFriend) {
    // Refused in turn for a missing trophy count, an empty user id and a trophy count that is not
    // a number.
    EXPECT_FALSE(localPeers.ScriptSocialAccount("uid-x:Ace"));
    EXPECT_FALSE(localPeers.ScriptSocialAccount(":Ace:3"));
    EXPECT_FALSE(localPeers.ScriptSocialAccount("uid-x:Ace:many"));
    auto& network = engine.GetWorld().CreateObject("Network").AddComponent<quendle::NetworkController>();
    network.Init();
    // Sends one social login and waits for its answer. The lambda returns a value, so it cannot
    // use a fatal assertion. A timeout fails the test through EXPECT and hands back a default
    // answer.
    const auto connect = [&] {
        std::optional<quendle::FbConnectResponseDTO> answer;
        network.FbConnectRequest("fb-1", "token",
                                 [&](const quendle::FbConnectResponseDTO& reply) { answer = reply; });
        EXPECT_TRUE(Pump([&] { return answer.has_value(); }));
        return answer.value_or(quendle::FbConnectResponseDTO{});
    };
    // Signed for the sender, here a player not yet signed in: the account is that player's own.
    const auto own = connect();
    EXPECT_TRUE(own.success);
    EXPECT_EQ(own.userId, "");
    // Split at the colons into user id, nickname and trophies, which the next answer must carry as
    // "uid-x", "Ace" and 900.
    ASSERT_TRUE(localPeers.ScriptSocialAccount("uid-x:Ace:900"));
    const auto other = connect();
    EXPECT_TRUE(other.success);
    EXPECT_EQ(other.userId, "uid-x");
    EXPECT_EQ(other.nickname, "Ace");
    EXPECT_EQ(other.trophy, 900);
    EXPECT_FALSE(other.password.empty());
    // The game signs in to that account with the password, and only with it.
    const quendle::AuthSettings& authSettings = quendle::AuthSettings::Current();
    device::LocalAnonymousAuth auth(engine.MainThread(), authSettings.authAddress, authSettings.caFile);
    // Runs the same sign-in twice, first with the password handed out and then with "not-" put
    // before it.
    for (const std::string& password : {other.password, std::string("not-") + other.password}) {
        // Declared inside the loop, so the first sign-in's answer cannot end the wait for the
        // second.
        std::optional<device::AuthOutcome> outcome;
        std::string userId;
        auth.SignInWithPassword(
            "uid-x", password,
            [&](device::AuthOutcome answered, const device::AuthAccount& account, const std::string&) {
                outcome = answered;
                userId = account.userId;
            });
        ASSERT_TRUE(Pump([&] { return outcome.has_value(); }));
        // Compares two truth values, so one line covers both passes: the right password must
        // complete and the altered one must not.
        EXPECT_EQ(*outcome == device::AuthOutcome::Completed, password == other.password);
        EXPECT_EQ(userId, password == other.password ? "uid-x" : "");
    }
    // Signed in to it, the game is known to the backend as that account.
    engine::GameObject& controllers = engine.GetWorld().CreateObject("Controllers");
    auto& locator = controllers.AddComponent<quendle::ControllerManager>();
    auto& user = controllers.AddComponent<quendle::UserController>();
    // The locator and the signed-in id are set before the second NetworkController is initialised
    // and sends its request.
    locator.UserController = user;
    user.SetSignedInUserId("uid-x");
    auto& signedIn = controllers.AddComponent<quendle::NetworkController>();
    signedIn.Init();
    std::optional<quendle::FbConnectResponseDTO> again;
    signedIn.FbConnectRequest("fb-1", "token",
                              [&](const quendle::FbConnectResponseDTO& reply) { again = reply; });
    ASSERT_TRUE(Pump([&] { return again.has_value(); }));
    EXPECT_TRUE(again->success);
    EXPECT_EQ(again->userId, "uid-x");
    // The friends who play are the ones asked for, in that order.
    std::optional<quendle::GetFriendsResponseDTO> friends;
    network.GetFriendsRequest({"fb-2", "fb-3"},
                              [&](const quendle::GetFriendsResponseDTO& reply) { friends = reply; });
    ASSERT_TRUE(Pump([&] { return friends.has_value(); }));
    EXPECT_TRUE(friends->success);
    ASSERT_EQ(friends->friends.size(), 2u);
    EXPECT_EQ(friends->friends[0].fbId, "fb-2");
    EXPECT_EQ(friends->friends[1].fbId, "fb-3");
    // The two friends must be different players, not one fixed account returned twice.
    EXPECT_NE(friends->friends[0].userId, friends->friends[1].userId);
    for (const std::string& line : localPeers.NewActivity()) {
        EXPECT_EQ(line.find(other.password), std::string::npos) << line;
        // The social login's token was the bare word "token", so an activity line with that word
        // anywhere in it, even in a path, fails here.
        EXPECT_EQ(line.find("token"), std::string::npos) << line;
    }
}

TEST_F(LocalPeersTest, FreeGoldIsGrantedOnceAndThenAnsweredAsClaimedWithTheSecondsLeft) {
    auto& network = engine.GetWorld().CreateObject("Network").AddComponent<quendle::NetworkController>();
    network.Init();
    std::vector<quendle::ClaimFreeGoldResponseDTO> replies;
    // The second claim goes out after the first is answered, so which of them finds the gold
    // unclaimed is certain.
    for (std::size_t sent = 1; sent <= 2; ++sent) {
        network.ClaimFreeGoldRequest(
            [&](const quendle::ClaimFreeGoldResponseDTO& reply) { replies.push_back(reply); });
        ASSERT_TRUE(Pump([&] { return replies.size() == sent; }));
    }
    EXPECT_EQ(replies[0].serverReturnCode, 0);
    EXPECT_EQ(replies[0].freeGoldRemainingClaimTimestamp, BackendPeer::FreeGoldIntervalSeconds);
    EXPECT_EQ(replies[1].serverReturnCode, 5);
    // Allows two seconds to pass between the claims. If one has gone by, the remainder is the
    // interval less 1, which is still in range.
    EXPECT_GE(replies[1].freeGoldRemainingClaimTimestamp, BackendPeer::FreeGoldIntervalSeconds - 2);
    EXPECT_LE(replies[1].freeGoldRemainingClaimTimestamp, BackendPeer::FreeGoldIntervalSeconds);
    // The refused claim must not push the next claim time back.
    EXPECT_EQ(replies[1].freeGoldNextClaimTimestamp, replies[0].freeGoldNextClaimTimestamp);
}

TEST_F(LocalPeersTest, AClientThatDoesNotTrustTheTestCaIsRefused) {
    // Built without settings, so it is given no CA file, unlike the clients in the other tests.
    engine::HttpClient http(engine.MainThread());
    std::optional<engine::HttpError> error;
    engine::HttpRequest request;
    // The address is that of a running peer, so the request gets as far as the certificate.
    request.url = quendle::GameBackendSettings::Current().countryLookupAddress;
    http.Send(request, [&](engine::HttpResponse response) { error = response.error; });
    ASSERT_TRUE(Pump([&] { return error.has_value(); }));
    // The exact error matters: a peer that could not be reached would fail too, but for a
    // different reason.
    EXPECT_EQ(*error, engine::HttpError::Tls);
}

}  // namespace
}  // namespace peers

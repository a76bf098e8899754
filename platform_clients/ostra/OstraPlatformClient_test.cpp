/*
 * Checks the web3 client at three levels. The lowest calls the service over an in-memory channel
 * and compares request bytes; the next checks the structs and their texts; the highest runs a
 * whole client against a local Thrift endpoint. In those runs the fixture's constructor scripts
 * the login answer, a test adds its own answers and listeners, and StartAndLogIn opens the
 * transport and logs in. The client works on its own threads, so tests wait for an event or an
 * empty queue before they read the console, the recorded calls or the results.
 */
#include "platform_clients/ostra/OstraPlatformClient.h"

#include <gtest/gtest.h>

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <tuple>
#include <utility>

#include "Service.h"
#include "engine/log/LogCapture.h"
#include "engine/time/DeviceClock.h"
#include "platform_clients/core/HttpStatusName.h"
#include "platform_clients/ostra/OstraPlatformUtils.h"
#include "platform_clients/testing/ConsoleCapture.h"
#include "platform_clients/testing/PythonThriftReader.h"
#include "platform_clients/testing/ScaledWaits.h"
#include "platform_clients/testing/ThriftPeer.h"
#include "platform_clients/testing/WaitUntil.h"
#include "tests/peers/Compression.h"
#include "tests/peers/ThriftEndpoint.h"

namespace ostra {
namespace {

using namespace std::chrono_literals;
using platform_clients::testing::WaitUntil;
namespace wire = OvoClient::wire;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::transport::TMemoryBuffer;
using platform_clients::AnalyticsEvent;

// Milliseconds since 1970, which is January 15, 2027 8:00:00 AM UTC. The fixture's login answers
// with a time 60 seconds earlier, so device time and server time can be told apart in the console
// lines.
constexpr std::int64_t deviceNow = 1'800'000'000'000;

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    // The bytes are taken as unsigned: a negative char would give a negative index into digits.
    // The letter g, 0x67, becomes "67".
    for (const unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

// An in-memory channel: records each request body and answers with the next scripted reply.
class ScriptedChannel final : public platform_clients::RpcChannel {
public:
    // Answers come strictly in script order, whatever the body asks for. Each call uses up one
    // reply, so a test must queue at least as many replies as it makes calls.
    std::string Exchange(const std::string& body, std::stop_token) override {
        bodies.push_back(body);
        std::string reply = replies.front();
        replies.erase(replies.begin());
        return reply;
    }
    std::vector<std::string> bodies;
    std::vector<std::string> replies;
};

// A reply message as a server would write it, with the result struct written by the callback.
std::string Reply(const std::string& method, std::int32_t seqid,
                  const std::function<void(TBinaryProtocol&)>& result) {
    auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol out(buffer);
    out.writeMessageBegin(method, apache::thrift::protocol::T_REPLY, seqid);
    result(out);
    out.writeMessageEnd();
    return buffer->getBufferAsString();
}

// The 46 bytes add up as 4 for version and call type, 4 for the name length (0x12 is 18), 18 for
// the name, 4 for the sequence id, 7 for a first field of length zero, 8 for the field holding
// "7", whose byte is 0x37, and 1 for the stop byte.
TEST(OvoServiceTest, AFirstRewardingWindowCallIsTheFortySixBytesOfTheContract) {
    auto channel = std::make_shared<ScriptedChannel>();
    // The reply carries id 77 although the request went out with 1. The call still completes, so a
    // reply's id is not held against the request.
    channel->replies.push_back(Reply("getRewardingWindow", 77, [](TBinaryProtocol& out) {
        wire::Service_getRewardingWindow_result result;
        result.success.__set_nftID("7");
        result.success.__set_secs(3600);
        result.__isset.success = true;
        result.write(&out);
    }));
    platform_clients::ThriftServiceClient client(channel, 1 << 20);

    const auto window = OvoClient::OvoService(client).getRewardingWindow(std::string(), "7", {});

    EXPECT_EQ(window.secs, 3600);
    ASSERT_EQ(channel->bodies.size(), 1u);
    EXPECT_EQ(Hex(channel->bodies[0]),
              "80010001"
              "00000012" +
                  Hex("getRewardingWindow") + "00000001" +
                  "0b000100000000"
                  "0b0002000000013700");
    EXPECT_EQ(channel->bodies[0].size(), 46u);
}

TEST(OvoServiceTest, SequenceIdsCountFromOneWhateverTheRepliesCarryAndEmptyResultsFail) {
    auto channel = std::make_shared<ScriptedChannel>();
    const auto accepted = [](bool value) {
        return [value](TBinaryProtocol& out) {
            wire::Service_trackEvents_result result;
            result.success = value;
            result.__isset.success = true;
            result.write(&out);
        };
    };
    // Wrong method name and wrong id, yet the first call below returns true: neither is compared
    // with the request.
    channel->replies.push_back(Reply("other", 42, accepted(true)));
    channel->replies.push_back(Reply("trackEvents", 0, accepted(false)));
    // A struct with nothing but the stop byte has neither a success value nor an error.
    channel->replies.push_back(Reply("trackEvents", 3, [](TBinaryProtocol& out) {
        out.writeStructBegin("trackEvents_result");
        out.writeFieldStop();
        out.writeStructEnd();
    }));
    platform_clients::ThriftServiceClient client(channel, 1 << 20);
    OvoClient::OvoService service(client);

    EXPECT_TRUE(service.trackEvents("s", {}, {}));
    EXPECT_FALSE(service.trackEvents("s", {}, {}));
    try {
        service.trackEvents("s", {}, {});
        ADD_FAILURE() << "an empty result completed the call";
    } catch (const apache::thrift::TApplicationException& error) {
        EXPECT_EQ(error.getType(), apache::thrift::TApplicationException::MISSING_RESULT);
        EXPECT_STREQ(error.what(), "trackEvents failed: unknown result");
    }
    for (int call = 0; call < 3; ++call) {
        const std::string& body = channel->bodies[static_cast<std::size_t>(call)];
        // Skips 4 bytes of version, 4 of name length and the 11 letters of trackEvents, which
        // leaves the 4-byte sequence id. The expected text has room for a single digit, so it fits
        // the ids 1 to 9.
        EXPECT_EQ(Hex(body.substr(4 + 4 + 11, 4)), "0000000" + std::to_string(call + 1));
    }
}

// Presence tells three states apart: never assigned, assigned nothing, and holding a value. Here
// properties, authToken and apiKey stand for them in that order, and the first two states both
// leave the field off the wire.
TEST(OvoStructTest, FieldsSetToNothingStayOutAndMapsKeepTheirOrder) {
    OvoClient::LoginRequest request;
    request.apiKey = "key";
    request.authToken = std::nullopt;
    AnalyticsEvent event;
    event.name = "Level_Completed";
    event.timestamp = std::int64_t{5};
    // In alphabetical order alpha would come first, so a sorting map between here and the wire
    // would turn the last check around.
    event.data = platform_clients::OrderedStringMap{{"zeta", "1"}, {"alpha", "2"}};
    event.replay_id = "r";

    auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol out(buffer);
    // Both structs go into one buffer back to back with nothing between them, so they must be read
    // in the order they were written. The reading side uses the generated wire types, which makes
    // it independent of the Write methods.
    request.Write(out);
    event.Write(out);
    const std::string bytes = buffer->getBufferAsString();

    wire::LoginRequest readRequest;
    wire::AnalyticsEvent readEvent;
    auto in = std::make_shared<TMemoryBuffer>();
    in->write(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()));
    TBinaryProtocol reader(in);
    readRequest.read(&reader);
    readEvent.read(&reader);

    EXPECT_TRUE(request.authToken.IsSet());
    EXPECT_FALSE(readRequest.__isset.authToken);
    EXPECT_FALSE(readRequest.__isset.properties);
    EXPECT_TRUE(readEvent.__isset.replay_id);
    EXPECT_FALSE(readEvent.__isset.gameSessionID);
    EXPECT_FALSE(readEvent.__isset.isOffline);
    EXPECT_LT(bytes.find("zeta"), bytes.find("alpha"));
}

// Whole texts are compared, so a field that starts to show up in one of them fails the test even
// if its value is harmless. Of the values set on the login request, only the os number is shown,
// as a name.
TEST(OvoStructTest, TextFormsLeaveOutCredentialsAndPersonalIds) {
    OvoClient::LoginRequest request;
    request.apiKey = "key-secret";
    request.ovoUserID = "user-secret";
    request.authToken = "token-secret";
    request.deviceToken = "device-secret";
    OvoClient::SessionProperties properties;
    properties.os = 1;
    properties.idfa = "idfa-secret";
    request.properties = properties;
    EXPECT_EQ(request.ToString(), "LoginRequest(Properties: SessionProperties(Os: Android))");

    wire::LoginResponse response;
    response.__set_sessionID("session-secret");
    response.__set_ovoUserID("user-secret");
    response.__set_newUser(true);
    EXPECT_EQ(OvoClient::ToString(response), "LoginResponse(NewUser: True)");

    wire::TokenBalance balance;
    EXPECT_EQ(OvoClient::ToString(balance), "TokenBalance()");
    balance.__set_ct(wire::ContractType::KRO);
    EXPECT_EQ(OvoClient::ToString(balance), "TokenBalance(Ct: KRO)");

    wire::ServiceError error;
    error.__set_code(9);
    error.__set_msg("odd");
    EXPECT_EQ(OvoClient::ToString(error), "ServiceError(Code: 9, Msg: odd)");
}

// Unset fields are printed with defaults here, unlike in the ToString forms: offline shows False
// and gameSessionId shows 0. An event without data ends after those lines.
TEST(OstraPlatformUtilsTest, PrettyTextOfAnEvent) {
    AnalyticsEvent event;
    event.name = "Level_Completed";
    event.replay_id = "r-1";
    event.timestamp = std::int64_t{12};
    EXPECT_EQ(OstraPlatformUtils::ToPrettyString(event),
              "[AnalyticsEvent] Level_Completed r-1:\ntimestamp: 12\noffline: False\ngameSessionId: 0\n");
    // Event data comes from callers and may carry a credential. The value under wallet_token is
    // replaced while its key and the neighbouring entry stay readable.
    event.data = platform_clients::OrderedStringMap{{"level", "3"}, {"wallet_token", "tok-secret"}};
    EXPECT_EQ(OstraPlatformUtils::ToPrettyString(event),
              "[AnalyticsEvent] Level_Completed r-1:\ntimestamp: 12\noffline: False\ngameSessionId: 0\n"
              "\"level\" : \"3\"\n\"wallet_token\" : \"(hidden)\"\n");
}

// Runs a real client against a local endpoint that answers login. The client exists after
// construction but is not initialized, so a test can add answers, listeners and even requests
// before it calls StartAndLogIn.
class OstraPlatformClientTest : public ::testing::Test {
protected:
    OstraPlatformClientTest() {
        endpoint.On<wire::Service_login_args, wire::Service_login_result>(
            "login", [](const wire::Service_login_args&) {
                wire::Service_login_result result;
                result.success.__set_sessionID("session-secret");
                result.success.__set_authToken("token-secret");
                result.success.__set_ovoUserID("user-secret");
                result.success.__set_newUser(true);
                // One minute behind the device clock: lines written once the login has completed
                // carry this time, and those before it carry the device's.
                result.success.__set_serverTime(deviceNow - 60'000);
                result.__isset.success = true;
                return result;
            });
        client = std::make_unique<OstraPlatformClient>(peer.ClientSettings(), console.Console(), waits);
    }

    // Each credential and personal id holds the word secret, so a search of the output finds a
    // leak. The sdk version is the only plain text among them.
    OvoClient::LoginRequest Request() const {
        OvoClient::LoginRequest request;
        request.apiKey = "api-key-secret";
        request.ovoUserID = "user-secret";
        request.authToken = "token-secret";
        request.deviceToken = "device-secret";
        OvoClient::SessionProperties properties;
        properties.os = 1;
        properties.idfa = "idfa-secret";
        properties.sdkVersion = "0.1.2";
        request.properties = properties;
        return request;
    }

    void StartAndLogIn(bool debugMode = false) {
        client->Initialize(EnvironmentMode::Sandbox, debugMode);
        client->OpenTransport();
        // A request leaves the main queue only after its send, its lines and its events: from
        // then on the next lines can only come from what the test does next.
        ASSERT_TRUE(WaitUntil([this] { return client->Initialized() && client->MainQueueCount() == 0; }));
        client->Login(Request());
        ASSERT_TRUE(WaitUntil([this] { return client->LoggedIn() && client->MainQueueCount() == 0; }));
    }

    // Records each balance and window result as "nft=value/Status", and each failed request's status.
    void RecordOutcomes() {
        client->TokenBalanceRequestResulted.Add([this](const std::string& nft, const std::string& balance,
                                                       RequestStatus status) {
            // Listeners run on the client's worker threads while the test thread reads, hence the
            // lock here and in Reports and Failures, which hand out copies.
            std::lock_guard lock(recordedMutex);
            reports.push_back(nft + "=" + balance + "/" + std::string(platform_clients::ToString(status)));
        });
        client->RewardingWindowRequestResulted.Add(
            [this](const std::string& nft, std::int64_t secs, RequestStatus status) {
                std::lock_guard lock(recordedMutex);
                reports.push_back(nft + "=" + std::to_string(secs) + "/" +
                                  std::string(platform_clients::ToString(status)));
            });
        client->RequestFailedEvent.Add([this](RequestHandler& handler) {
            std::lock_guard lock(recordedMutex);
            failures.push_back(handler.Status());
        });
    }
    std::vector<std::string> Reports() {
        std::lock_guard lock(recordedMutex);
        return reports;
    }
    std::vector<RequestStatus> Failures() {
        std::lock_guard lock(recordedMutex);
        return failures;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        const std::string text = console.Text();
        std::size_t start = 0;
        // Text after the last newline is dropped, as it may be a line still being written: two
        // full lines and an unfinished third give two entries.
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    // The order of the members matters. scopedClock is built on clock, and the client is given
    // console and waits by reference; members are destroyed in reverse, so each user goes before
    // what it uses.
    engine::ManualDeviceClock clock{engine::UnixMilliseconds{deviceNow}};
    engine::ScopedDeviceClock scopedClock{clock};
    platform_clients::testing::ThriftPeer peer;
    peers::ThriftEndpoint& endpoint = peer.Endpoint();
    platform_clients::testing::ConsoleCapture console;
    platform_clients::testing::ScaledWaits waits{100};
    // What the listeners record. Declared before the client: a request that failed for an unknown
    // reason is sent again and again, so its events go on until the client is destroyed.
    std::mutex recordedMutex;
    std::vector<std::string> reports;
    std::vector<RequestStatus> failures;
    std::unique_ptr<OstraPlatformClient> client;
};

// Walks one login and one balance request through their lines. Only the order of the listed lines
// is checked; other lines may stand between them.
TEST_F(OstraPlatformClientTest, WritesItsFixedLinesInOrderAndNoCredential) {
    engine::LogCapture log;
    endpoint.On<wire::Service_getTokenBalance_args, wire::Service_getTokenBalance_result>(
        "getTokenBalance", [](const wire::Service_getTokenBalance_args& args) {
            wire::Service_getTokenBalance_result result;
            result.success.__set_nftID(args.nftID);
            // A balance of 12.5 shows up only if the session id from the login answer was sent
            // along with the request.
            result.success.__set_tokens(args.sessionID == "session-secret" ? "12.5" : "0");
            result.__isset.success = true;
            return result;
        });
    std::atomic<int> results{0};
    client->TokenBalanceRequestResulted.Add(
        [&](const std::string&, const std::string&, RequestStatus) { ++results; });

    StartAndLogIn();
    client->GetTokenBalances("0xwallet", "7");
    // The event alone does not show that the request's lines are all written; the empty queue
    // does. It also means that no request is left to call the listener once results is gone.
    ASSERT_TRUE(WaitUntil([&] { return results.load() == 1 && client->RequestQueueCount() == 0; }));

    const std::string at = " at: " + std::to_string(deviceNow);
    const std::string serverAt = " at: " + std::to_string(deviceNow - 60'000);
    const std::vector<std::string> expected = {
        "Ostra.Platform.RequestHandlers.OpenTransportRequestHandler is ready to be sent" + at,
        "Ostra.Platform.RequestHandlers.OpenTransportRequestHandler is waiting for answer" + at,
        "Open Transport Request Success",
        "Ostra.Platform.RequestHandlers.OpenTransportRequestHandler is completed successfully" + at,
        "Platform Core Initialized",
        "OnRequestCompletedCallback is called with True",
        "Ostra.Platform.RequestHandlers.LoginRequestHandler is ready to be sent" + at,
        "[LOGIN] Attempting Login.",
        "Ostra.Platform.RequestHandlers.LoginRequestHandler is waiting for answer" + at,
        "Ostra.Platform.RequestHandlers.LoginRequestHandler is completed successfully" + at,
        "Logged In Completed",
        "Queue Execution Started.",
        "Server Time: Friday, January 15, 2027 7:59:00 AM",
        "Delta Time: 00:01:00.000",
        "Ostra.Platform.RequestHandlers.TokenBalanceRequestHandler is ready to be sent" + serverAt,
        "Ostra.Platform.RequestHandlers.TokenBalanceRequestHandler is waiting for answer" + serverAt,
        "Reading Token Balances Succeeded. KRO balance:12.5, nft id:7",
        "Ostra.Platform.RequestHandlers.TokenBalanceRequestHandler is completed successfully" + serverAt,
        "Request Completed Successfully",
    };
    const auto lines = Lines();
    std::size_t next = 0;
    // Moves on in expected only when a line matches the next entry, so next ends at the full size
    // exactly when all entries occur in this order. Otherwise it is the index of the first entry
    // not found.
    for (const std::string& line : lines) {
        if (next < expected.size() && line == expected[next]) {
            ++next;
        }
    }
    EXPECT_EQ(next, expected.size()) << "missing: " << (next < expected.size() ? expected[next] : "") << "\n"
                                     << console.Text();
    EXPECT_EQ(client->ServerTime().value, deviceNow - 60'000);
    for (const std::string secret : {"api-key-secret", "session-secret", "token-secret", "user-secret",
                                     "device-secret", "idfa-secret"}) {
        EXPECT_FALSE(console.Contains(secret)) << secret;
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

TEST_F(OstraPlatformClientTest, RequestsQueuedBeforeLoginReportTheirOwnNftsInOrder) {
    endpoint.On<wire::Service_getTokenBalance_args, wire::Service_getTokenBalance_result>(
        "getTokenBalance", [](const wire::Service_getTokenBalance_args& args) {
            wire::Service_getTokenBalance_result result;
            result.success.__set_nftID(args.nftID);
            // Echoes wallet and NFT back, so a mix-up between two queued requests would show in
            // the reports: 0xa with 1 must come back as 0xa-1.
            result.success.__set_tokens(args.walletAddr + "-" + args.nftID);
            result.__isset.success = true;
            return result;
        });
    endpoint.On<wire::Service_getRewardingWindow_args, wire::Service_getRewardingWindow_result>(
        "getRewardingWindow", [](const wire::Service_getRewardingWindow_args&) {
            wire::Service_getRewardingWindow_result result;
            wire::ServiceError error;
            // Invalid credentials end in FailedInvalidData, a status that is not retried, so the
            // queue can run empty below.
            error.__set_code(wire::ErrorCode::InvalidCredentials);
            error.__set_msg("nope");
            result.error = error;
            result.__isset.error = true;
            return result;
        });
    RecordOutcomes();
    // Queued before the client is even initialized. The request queue starts on login, so these
    // wait and then go out in this order.
    client->GetTokenBalances("0xa", "1");
    client->GetTokenBalances("0xb", "2");
    client->GetRewardingWindow("3");

    StartAndLogIn();
    ASSERT_TRUE(WaitUntil([&] { return client->RequestQueueCount() == 0; }));

    EXPECT_EQ(Reports(), (std::vector<std::string>{"1=0xa-1/SuccessCompleted", "2=0xb-2/SuccessCompleted",
                                                   "3=0/FailedInvalidData"}));
    EXPECT_TRUE(console.Contains(
        "RewardingWindowRequestHandler Failed with lanterix error: nope - InvalidCredentials"));
    const auto calls = endpoint.Calls();
    // One login and three requests; opening the transport makes no call. The ids run from 1 to 4
    // without a gap, so both queues draw from one sequence.
    ASSERT_EQ(calls.size(), 4u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].seqid, static_cast<int>(i) + 1);
        EXPECT_EQ(calls[i].http.path, "/rpc");
    }
}

TEST_F(OstraPlatformClientTest, InDebugModeAFailedStatusIsReportedBeforeTheFailure) {
    // Fails at the HTTP level, so there is no Thrift message to read and the failure arrives as an
    // exception, not as a service error.
    endpoint.OnHttp("login", {.status = 500, .body = "down"});
    std::atomic<int> loginFailures{0};
    client->LoginFailedEvent.Add([&](RequestStatus) { ++loginFailures; });
    client->Initialize(EnvironmentMode::Live, true);
    client->Login(Request());
    ASSERT_TRUE(WaitUntil([&] { return loginFailures.load() == 1; }));

    const std::size_t report = console.Find(
        "A response didn't return with 200.\nRequest: POST\nStatus Code: InternalServerError\n"
        "Response does not have a B3 header.\n");
    EXPECT_NE(report, std::string::npos) << console.Text();
    // The log line is the error alone; the failure's message says the server was not reached.
    const std::string error = "Response status code does not indicate success: 500 (InternalServerError).";
    // Each later search starts where the one before it matched, which is what checks the order of
    // report, log line and login failure.
    const std::size_t logged = console.Find("[WX] " + error + "\n", report);
    EXPECT_NE(logged, std::string::npos) << console.Text();
    EXPECT_NE(console.Find(
                  "[LOGIN] Login Failed with unknown error. Exception: Couldn't connect to server: " + error,
                  logged),
              std::string::npos)
        << console.Text();
    EXPECT_TRUE(console.Contains("Logged In Failed"));
}

// The last four cases have no name and fall back to the number. 509 lies between named codes, so
// being in the 5xx range is not enough.
TEST(HttpStatusNameTest, StatusCodesAreNamedAndOthersShowTheirNumber) {
    const std::vector<std::pair<int, std::string>> cases = {
        {100, "Continue"},
        {301, "MovedPermanently"},
        {304, "NotModified"},
        {307, "TemporaryRedirect"},
        {400, "BadRequest"},
        {405, "MethodNotAllowed"},
        {409, "Conflict"},
        {410, "Gone"},
        {413, "RequestEntityTooLarge"},
        {415, "UnsupportedMediaType"},
        {422, "UnprocessableEntity"},
        {425, "TooEarly"},
        {429, "TooManyRequests"},
        {451, "UnavailableForLegalReasons"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {505, "HttpVersionNotSupported"},
        {511, "NetworkAuthenticationRequired"},
        {99, "99"},
        {509, "509"},
        {512, "512"},
        {999, "999"},
    };
    for (const auto& [status, name] : cases) {
        EXPECT_EQ(platform_clients::HttpStatusName(status), name) << status;
    }
}

TEST_F(OstraPlatformClientTest, AGzipCompressedReplyIsReadAsPlainThriftBytes) {
    const std::string reply = Reply("login", 1, [](TBinaryProtocol& out) {
        wire::Service_login_result result;
        result.success.__set_sessionID("zipped-session");
        result.success.__set_serverTime(deviceNow - 2'000);
        result.__isset.success = true;
        result.write(&out);
    });
    // Takes the place of the fixture's login answer, so it has to be set before StartAndLogIn.
    // Session id and server time differ from the fixture's, which shows that the values read come
    // from the unzipped body.
    endpoint.OnHttp("login", {.contentType = "application/x-thrift",
                              .headers = {{"Content-Encoding", "gzip"}},
                              .body = peers::Gzip(reply)});
    StartAndLogIn();
    EXPECT_EQ(client->SessionId(), std::optional<std::string>("zipped-session"));
    EXPECT_EQ(client->ServerTime().value, deviceNow - 2'000);
}

TEST_F(OstraPlatformClientTest, BatchesHoldAtMostTenEventsAndGoOutAfterLogin) {
    std::mutex mutex;
    std::vector<std::size_t> sizes;
    endpoint.On<wire::Service_trackEvents_args, wire::Service_trackEvents_result>(
        "trackEvents", [&](const wire::Service_trackEvents_args& args) {
            {
                // The handler does not run on the test's thread, so sizes is shared, and the read
                // further down takes the same lock.
                std::lock_guard lock(mutex);
                sizes.push_back(args.events.size());
            }
            wire::Service_trackEvents_result result;
            result.success = true;
            result.__isset.success = true;
            return result;
        });
    // 25 events at a limit of ten need three sends, and the last one is not full. Each replay_id
    // is the event's index, which lets the console check name the first event of the first batch.
    std::vector<AnalyticsEvent> events(25);
    for (std::size_t i = 0; i < events.size(); ++i) {
        events[i].name = "event";
        events[i].replay_id = std::to_string(i);
    }
    EXPECT_EQ(client->TrackAnalyticsEvent(events).size(), 3u);
    EXPECT_TRUE(events.empty());
    StartAndLogIn();
    ASSERT_TRUE(WaitUntil([&] { return client->RequestQueueCount() == 0; }));
    std::lock_guard lock(mutex);
    EXPECT_EQ(sizes, (std::vector<std::size_t>{10, 10, 5}));
    EXPECT_TRUE(console.Contains(
        "[TrackAnalyticsEvent Result] [SUCCESS]\n[TrackAnalyticsEvent Result] [AnalyticsEvent] event 0:\n"));
}

enum class ResultRequest { TokenBalance, RewardingWindow };

// One error code with what the client makes of it. statusLine is the part between handler name and
// timestamp, and codeName is the name printed after the message, or the number when the code has
// none.
struct ServiceErrorCase {
    std::int32_t code;
    RequestStatus status;
    const char* statusLine;
    const char* codeName;
};

class OstraServiceErrorTest
    : public OstraPlatformClientTest,
      public ::testing::WithParamInterface<std::tuple<ResultRequest, ServiceErrorCase>> {};

TEST_P(OstraServiceErrorTest, AServiceErrorEndsInItsStatusAndReportsTheRequestsOwnNft) {
    const auto [request, errorCase] = GetParam();
    const auto serviceError = [code = errorCase.code] {
        OvoClient::ServiceError error;
        error.__set_code(code);
        error.__set_msg("refused");
        return error;
    };
    endpoint.On<wire::Service_getTokenBalance_args, wire::Service_getTokenBalance_result>(
        "getTokenBalance", [serviceError](const wire::Service_getTokenBalance_args&) {
            wire::Service_getTokenBalance_result result;
            result.error = serviceError();
            result.__isset.error = true;
            return result;
        });
    endpoint.On<wire::Service_getRewardingWindow_args, wire::Service_getRewardingWindow_result>(
        "getRewardingWindow", [serviceError](const wire::Service_getRewardingWindow_args&) {
            wire::Service_getRewardingWindow_result result;
            result.error = serviceError();
            result.__isset.error = true;
            return result;
        });
    RecordOutcomes();
    StartAndLogIn();
    const bool balance = request == ResultRequest::TokenBalance;
    if (balance) {
        client->GetTokenBalances("0xwallet", "7");
    } else {
        client->GetRewardingWindow("7");
    }
    // Relies on the client raising the result event before the failure event; otherwise Reports()
    // could still be empty here.
    ASSERT_TRUE(WaitUntil([&] { return !Failures().empty(); }));

    const std::string status(platform_clients::ToString(errorCase.status));
    // A send without an answer reports the request's own NFT and no value.
    EXPECT_EQ(Reports().front(), (balance ? "7=/" : "7=0/") + status);
    // The first entry is compared because a request that failed for an unknown reason is sent
    // again and may add more.
    EXPECT_EQ(Failures().front(), errorCase.status);
    const std::string handler = balance ? "TokenBalanceRequestHandler" : "RewardingWindowRequestHandler";
    const std::string statusLine = "Ostra.Platform.RequestHandlers." + handler + " " + errorCase.statusLine +
                                   std::to_string(deviceNow - 60'000);
    const auto lines = Lines();
    const auto failed = std::find(lines.begin(), lines.end(), statusLine);
    ASSERT_NE(failed, lines.end()) << console.Text();
    ASSERT_NE(failed + 1, lines.end());
    EXPECT_EQ(*(failed + 1), handler + " Failed with lanterix error: refused - " + errorCase.codeName);
}

// Two requests times five codes make ten tests. Codes 3 and 4 share a status but not a name, and 9
// stands for a code the client has no name for, treated like code 1.
INSTANTIATE_TEST_SUITE_P(
    Codes, OstraServiceErrorTest,
    ::testing::Combine(
        ::testing::Values(ResultRequest::TokenBalance, ResultRequest::RewardingWindow),
        ::testing::Values(ServiceErrorCase{1, RequestStatus::FailedUnknown,
                                           "is failed for unknown reason at: ", "UnknownError"},
                          ServiceErrorCase{2, RequestStatus::FailedSessionExpired,
                                           "is failed because session was expired: ", "InvalidSession"},
                          ServiceErrorCase{3, RequestStatus::FailedInvalidData,
                                           "is failed with invalid data at: ", "InvalidCredentials"},
                          ServiceErrorCase{4, RequestStatus::FailedInvalidData,
                                           "is failed with invalid data at: ", "InvalidSDKAPIKey"},
                          ServiceErrorCase{9, RequestStatus::FailedUnknown,
                                           "is failed for unknown reason at: ", "9"})),
    [](const auto& testInfo) {
        // Test names may hold only letters, digits and underscores and must be unique; request and
        // code together ensure that, as in RewardingWindowCode9.
        const bool balance = std::get<0>(testInfo.param) == ResultRequest::TokenBalance;
        return std::string(balance ? "TokenBalance" : "RewardingWindow") + "Code" +
               std::to_string(std::get<1>(testInfo.param).code);
    });

// The answer the backend gives to a batch and the two neighbouring lines it leads to. statusLine
// lacks the handler name before it and the time after it.
struct TrackAnswerCase {
    bool accepted;
    const char* statusLine;
    const char* trackLine;
};

class OstraTrackAnswerTest : public OstraPlatformClientTest,
                             public ::testing::WithParamInterface<TrackAnswerCase> {};

TEST_P(OstraTrackAnswerTest, TheAnswersStatusLineComesBeforeTheTrackLine) {
    const bool accepted = GetParam().accepted;
    endpoint.On<wire::Service_trackEvents_args, wire::Service_trackEvents_result>(
        "trackEvents", [accepted](const wire::Service_trackEvents_args&) {
            wire::Service_trackEvents_result result;
            result.success = accepted;
            result.__isset.success = true;
            return result;
        });
    StartAndLogIn();
    RecordOutcomes();
    std::vector<AnalyticsEvent> events(1);
    events[0].name = "event";
    client->TrackAnalyticsEvent(events);
    // Two ways to be done: an accepted batch empties the queue, while a refused one fails as
    // unknown, is sent again and stays queued, so only its failure can be waited for.
    ASSERT_TRUE(WaitUntil([&] { return !Failures().empty() || client->RequestQueueCount() == 0; }));

    const std::string statusLine = "Ostra.Platform.RequestHandlers.TrackAnalyticsEventsRequestHandler " +
                                   std::string(GetParam().statusLine) +
                                   " at: " + std::to_string(deviceNow - 60'000);
    const auto lines = Lines();
    const auto status = std::find(lines.begin(), lines.end(), statusLine);
    ASSERT_NE(status, lines.end()) << console.Text();
    ASSERT_NE(status + 1, lines.end());
    EXPECT_EQ(*(status + 1), GetParam().trackLine) << console.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OstraTrackAnswerTest,
    ::testing::Values(TrackAnswerCase{true, "is completed successfully", "Track Request Success"},
                      TrackAnswerCase{false, "is failed for unknown reason", "Track Request Failed"}),
    [](const auto& testInfo) { return std::string(testInfo.param.accepted ? "Accepted" : "Refused"); });

// Python's Thrift library reads the captured login with the interface file, as a second opinion on
// the bytes that does not rest on the C++ reader. Fields that were not set do not appear, so the
// equality also covers what must stay out.
TEST_F(OstraPlatformClientTest, PythonsThriftReadsTheLoginAsWeMeanIt) {
    StartAndLogIn();
    const auto calls = endpoint.Calls();
    ASSERT_FALSE(calls.empty());
    // The first call is the login, as opening the transport makes none. The first line of the text
    // is its name, message type 1 for a call, and sequence id 1.
    const std::string decoded = platform_clients::testing::DecodeLoginWithPython(
        std::string(QUENDLE_PLATFORM_CLIENTS_DIR) + "/OvoClient.thrift", calls[0].http.body);
    EXPECT_EQ(decoded,
              "message login 1 1\n"
              "req.apiKey='api-key-secret'\n"
              "req.authToken='token-secret'\n"
              "req.deviceToken='device-secret'\n"
              "req.ovoUserID='user-secret'\n"
              "req.properties.idfa='idfa-secret'\n"
              "req.properties.os=1\n"
              "req.properties.sdkVersion='0.1.2'\n");
}

}  // namespace
}  // namespace ostra

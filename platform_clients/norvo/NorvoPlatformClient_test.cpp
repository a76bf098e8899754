/*
 * Runs the publisher client against a scripted Thrift peer over HTTP and checks what goes out,
 * what the console shows and how the two queues behave. The fixture serves a default login and
 * trackEvents; a test replaces either one, starts the client and waits with WaitUntil for a
 * visible effect. Peer threads, the client's workers and the test thread run at once, so what they
 * share sits behind a mutex or in an atomic. The date conversion tests at the start need no
 * client.
 */
#include "platform_clients/norvo/NorvoPlatformClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "Hadrel.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "engine/time/DeviceClock.h"
#include "platform_clients/norvo/NorvoPlatformUtils.h"
#include "platform_clients/ostra/OstraPlatformClient.h"
#include "platform_clients/ostra/OstraPlatformUtils.h"
#include "platform_clients/testing/ConsoleCapture.h"
#include "platform_clients/testing/PythonThriftReader.h"
#include "platform_clients/testing/ScaledWaits.h"
#include "platform_clients/testing/ThriftPeer.h"
#include "platform_clients/testing/WaitUntil.h"
#include "tests/peers/ThriftEndpoint.h"

namespace norvo {
namespace {

using namespace std::chrono_literals;
using platform_clients::testing::WaitUntil;
namespace wire = HadrelClient::wire;
using platform_clients::AnalyticsEvent;

// The device runs five seconds ahead of the server: 1'800'000'000'000 against 1'799'999'995'000. A
// login must move ServerTime from the first value to the second.
constexpr std::int64_t deviceNow = 1'800'000'000'000;
constexpr std::int64_t serverNow = deviceNow - 5'000;

// The numbers start at first, so Events(7, 5) gives event-7 to event-11 with timestamps 1007 to
// 1011 and matching replay ids. Calls with adjoining ranges keep the ids distinct, which lets a
// test tell which batch an event went into.
std::vector<AnalyticsEvent> Events(int first, int count) {
    std::vector<AnalyticsEvent> events;
    for (int i = first; i < first + count; ++i) {
        AnalyticsEvent event;
        event.name = "event-" + std::to_string(i);
        event.timestamp = std::int64_t{1000} + i;
        event.data = platform_clients::OrderedStringMap{{"level", std::to_string(i)}};
        event.replay_id = "replay-" + std::to_string(i);
        events.push_back(event);
    }
    return events;
}

// The generated result classes declare their setters without defining them.
template <class Result, class Value>
void SetSuccess(Result& result, Value value) {
    // The flag matters as much as the value: a generated Thrift result writes success only when
    // __isset.success is true, and without it the client would get a reply with no result.
    result.success = value;
    result.__isset.success = true;
}

template <class Result>
void SetError(Result& result, wire::HadrelError error) {
    // Meant for a result whose success is still unset, since the generated writer sends the first
    // field that is set and would otherwise leave the error out.
    result.error = std::move(error);
    result.__isset.error = true;
}

// The client's reaction depends on the code, which the tests vary; the text is the same for each.
wire::HadrelError Error(wire::ErrorCode::type code) {
    wire::HadrelError error;
    error.__set_code(code);
    error.__set_msg("rejected");
    return error;
}

// One instant in both forms. The test converts it in either direction, so a row has to be exact to
// the millisecond and name the right day of the week.
struct UnixDateTimeCase {
    std::int64_t ms;
    engine::CalendarTime utc;
};

// The row at -1 catches rounding towards zero: one millisecond before the epoch is 31 December
// 1969, 23:59:59.999. dayOfWeek counts from Sunday as 0, so Thursday, 1 January 1970, is 4 and
// Friday, 15 January 2027, is 5.
TEST(PlatformUtilsTest, UnixMillisecondsAndUtcDateTimesConvertBothWays) {
    const std::vector<UnixDateTimeCase> cases = {
        {0, {.year = 1970, .month = 1, .day = 1, .dayOfWeek = 4}},
        {-1,
         {.year = 1969,
          .month = 12,
          .day = 31,
          .hour = 23,
          .minute = 59,
          .second = 59,
          .millisecond = 999,
          .dayOfWeek = 3}},
        {1'800'000'000'123,
         {.year = 2027, .month = 1, .day = 15, .hour = 8, .millisecond = 123, .dayOfWeek = 5}},
    };
    for (const auto& [ms, utc] : cases) {
        EXPECT_EQ(NorvoPlatformUtils::FromMilliseconds(ms), utc) << ms;
        EXPECT_EQ(ostra::OstraPlatformUtils::FromMilliseconds(ms), utc) << ms;
        EXPECT_EQ(NorvoPlatformUtils::ToUnixTimeMilliseconds(utc, platform_clients::DateTimeKind::Utc), ms);
        EXPECT_EQ(ostra::OstraPlatformUtils::ToUnixTimeMilliseconds(utc, platform_clients::DateTimeKind::Utc),
                  ms);
    }
}

// Puts the process in a time zone for the scope and restores the one it had.
class ScopedTimeZone final {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) {
            // Copied, because the pointer from getenv may go stale once setenv changes the
            // variable.
            _previous = previous;
        }
        setenv("TZ", zone, 1);
        // The C library's zone data follows the changed variable only once tzset has read it.
        tzset();
    }
    ~ScopedTimeZone() {
        // A variable that was not set before is removed again, as an empty TZ does not mean the
        // same as an absent one.
        if (_previous) {
            setenv("TZ", _previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the zone a second time, possibly in the middle of another scope.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> _previous;
};

// A wall-clock time and the instant it stands for while the test's zone is in force.
struct LocalDateTimeCase {
    engine::CalendarTime local;
    std::int64_t ms;
};

TEST(PlatformUtilsTest, ALocalDateTimeTakesTheOffsetItsDateHasInTheZone) {
    // Central European rules written out, so no zone file is needed: UTC+1, and UTC+2 from the
    // last Sunday of March, 02:00, to the last Sunday of October, 03:00.
    const ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // Noon on 15 January is 11:00 UTC, three hours after 1'800'000'000'000, hence
    // 1'800'010'800'000; in July the same noon is 10:00 UTC. On 28 March the clock jumps from
    // 02:00 to 03:00, so 01:30 and 03:30 lie only 3'600'000 ms apart.
    const std::vector<LocalDateTimeCase> cases = {
        {{.year = 2027, .month = 1, .day = 15, .hour = 12}, 1'800'010'800'000},
        {{.year = 2027, .month = 7, .day = 15, .hour = 12}, 1'815'645'600'000},
        // Either side of the change to summer time, on its day.
        {{.year = 2027, .month = 3, .day = 28, .hour = 1, .minute = 30}, 1'806'193'800'000},
        {{.year = 2027, .month = 3, .day = 28, .hour = 3, .minute = 30}, 1'806'197'400'000},
    };
    for (const auto& [local, ms] : cases) {
        EXPECT_EQ(NorvoPlatformUtils::ToUnixTimeMilliseconds(local, platform_clients::DateTimeKind::Local),
                  ms)
            << local.month << "-" << local.day << " " << local.hour;
        EXPECT_EQ(
            ostra::OstraPlatformUtils::ToUnixTimeMilliseconds(local, platform_clients::DateTimeKind::Local),
            ms)
            << local.month << "-" << local.day << " " << local.hour;
    }
    // The zone is the device clock's: a test's clock with its own offset stands in for it.
    engine::ManualDeviceClock clock{engine::UnixMilliseconds{0}, std::chrono::hours(2)};
    engine::ScopedDeviceClock scopedClock{clock};
    // The first case was computed at UTC+1 and the clock now says UTC+2. Adding the one hour back
    // and taking two off gives 1'800'007'200'000.
    EXPECT_EQ(
        NorvoPlatformUtils::ToUnixTimeMilliseconds(cases[0].local, platform_clients::DateTimeKind::Local),
        cases[0].ms + 3'600'000 - 7'200'000);
}

// The constructor installs the default replies and builds a client that is not started yet, so a
// test can queue requests, add listeners or swap replies first. Any other backend method has to be
// served by the test that calls it.
class NorvoPlatformClientTest : public ::testing::Test {
protected:
    NorvoPlatformClientTest() {
        ServeLogin([](wire::LoginResponse&) {});
        ServeTrackEvents([](const std::vector<wire::AnalyticsEvent>&,
                            wire::Hadrel_trackEvents_result& result) { SetSuccess(result, true); });
        client = std::make_unique<NorvoPlatformClient>(peer.ClientSettings(), console.Console(), waits);
    }

    // adjust runs last on the filled reply, so a test changes or clears just the field it cares
    // about. Serving login again replaces the earlier answer, which lets the backend behave
    // differently for a second login. adjust runs on a peer thread, so anything it refers to must
    // outlive the call.
    void ServeLogin(std::function<void(wire::LoginResponse&)> adjust) {
        endpoint.On<wire::Hadrel_login_args, wire::Hadrel_login_result>(
            "login", [adjust](const wire::Hadrel_login_args&) {
                wire::Hadrel_login_result result;
                result.success.__set_sessionID("session-secret");
                result.success.__set_authToken("token-secret");
                result.success.__set_serverTime(serverNow);
                // The backend proposes a batch size with every login.
                result.success.__set_batchSize(10);
                adjust(result.success);
                result.__isset.success = true;
                return result;
            });
    }

    // The handler fills the result for the events of each call; the calls are recorded.
    void ServeTrackEvents(
        std::function<void(const std::vector<wire::AnalyticsEvent>&, wire::Hadrel_trackEvents_result&)>
            answer) {
        endpoint.On<wire::Hadrel_trackEvents_args, wire::Hadrel_trackEvents_result>(
            "trackEvents", [this, answer](const wire::Hadrel_trackEvents_args& args) {
                wire::Hadrel_trackEvents_result result;
                answer(args.events, result);
                // Recorded after the answer: a test that sees the batch is done with what the
                // answer touched.
                std::lock_guard lock(batchesMutex);
                // A call answered with an error is counted too, and a held answer is not counted
                // until it is let go.
                batches.push_back(args.events);
                return result;
            });
    }

    // Looks like a start without a stored user: the three empty values go through NullifyIfEmpty
    // and stay out of the request. The values ending in -secret are distinctive, so a search of
    // the console or the log finds any leak.
    HadrelClient::LoginRequest StoredLogin() const {
        HadrelClient::LoginRequest request;
        request.apiKey = "api-key-secret";
        request.norvoUserID.Set(NorvoPlatformUtils::NullifyIfEmpty(""));
        request.authToken.Set(NorvoPlatformUtils::NullifyIfEmpty(""));
        request.deviceToken.Set(NorvoPlatformUtils::NullifyIfEmpty(""));
        HadrelClient::SessionProperties properties;
        properties.os = 1;
        properties.idfa = "idfa-secret";
        properties.sdkVersion = "2.0.1";
        request.properties = properties;
        return request;
    }

    // Brings the client to the state most queue tests begin in: transport open, logged in, main
    // queue empty and the analytics worker running. Waiting for the empty queue both times keeps
    // the login's own send from overlapping with what the test does next.
    void StartAndLogIn() {
        client->Initialize(EnvironmentMode::Live, false);
        client->OpenTransport();
        // A request leaves the main queue only after its send, its lines and its events.
        ASSERT_TRUE(WaitUntil([this] { return client->Initialized() && client->MainQueueCount() == 0; }));
        client->Login(StoredLogin());
        ASSERT_TRUE(WaitUntil([this] {
            return client->LoggedIn() && client->QueueWorkerRunning() && client->MainQueueCount() == 0;
        }));
    }

    // Records each failed request's status with the failures counted in a row as its event is
    // raised: the success of a later send would reset a miscounted failure.
    void RecordFailures() {
        client->RequestFailedEvent.Add([this](RequestHandler& handler) {
            const int attempts = client->FailedQueueExecutionAttempts();
            std::lock_guard lock(failuresMutex);
            failures.push_back(std::string(platform_clients::ToString(handler.Status())) + " after " +
                               std::to_string(attempts) + " failures in a row");
        });
    }
    // Returns a copy made under the lock, since a worker may add to the list at the same moment.
    std::vector<std::string> Failures() {
        std::lock_guard lock(failuresMutex);
        return failures;
    }

    std::vector<std::size_t> BatchSizes() {
        std::lock_guard lock(batchesMutex);
        std::vector<std::size_t> sizes;
        for (const auto& batch : batches) {
            sizes.push_back(batch.size());
        }
        return sizes;
    }
    std::size_t BatchCount() {
        std::lock_guard lock(batchesMutex);
        return batches.size();
    }
    // Picks from the peer's own record, which holds sequence ids, headers and bodies, while
    // batches holds only decoded events. Filtering by name keeps other requests out of a count.
    std::vector<peers::ThriftCall> CallsOf(const std::string& method) const {
        std::vector<peers::ThriftCall> calls;
        for (const auto& call : endpoint.Calls()) {
            if (call.name == method) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    // In force before the client is built, as members are initialised in this order. The fixture
    // never advances it, so ServerTime can be compared exactly.
    engine::ManualDeviceClock clock{engine::UnixMilliseconds{deviceNow}};
    engine::ScopedDeviceClock scopedClock{clock};
    platform_clients::testing::ThriftPeer peer;
    peers::ThriftEndpoint& endpoint = peer.Endpoint();
    platform_clients::testing::ConsoleCapture console;
    // Waits run a hundred times faster, so ten seconds of client time pass in 100 ms, yet
    // back-offs are recorded in unscaled seconds. A send keeps its full time-out unless a test
    // calls ShortenNextTimeOut.
    platform_clients::testing::ScaledWaits waits{100};
    std::mutex batchesMutex;
    std::vector<std::vector<wire::AnalyticsEvent>> batches;
    // Declared before the client: a request sent again after a failure can fail again, and raise
    // its event, until the client is destroyed.
    std::mutex failuresMutex;
    std::vector<std::string> failures;
    // Last, so it stops before the peer it talks to.
    std::unique_ptr<NorvoPlatformClient> client;
};

// Follows a login and a consent question from the request to the bytes on the wire. Opening the
// transport makes no Thrift call: the login has sequence id 1, the question 2, and the peer sees
// two calls in all.
TEST_F(NorvoPlatformClientTest, LoginSendsTheStoredFieldsWithTheExactHeadersAndSetsTheServerClock) {
    engine::LogCapture log;
    std::atomic<bool> consentNeeded{false};
    std::atomic<int> consentAnswers{0};
    client->ConsentApplicabilityReceivedEvent.Add([&](RequestStatus status, bool needed) {
        // Stored before the counter goes up, so a test that has seen the count reads the final
        // answer.
        consentNeeded = status == RequestStatus::SuccessCompleted && needed;
        ++consentAnswers;
    });
    endpoint.On<wire::Hadrel_isConsentNeeded_args, wire::Hadrel_isConsentNeeded_result>(
        "isConsentNeeded", [](const wire::Hadrel_isConsentNeeded_args&) {
            wire::Hadrel_isConsentNeeded_result result;
            SetSuccess(result, true);
            return result;
        });
    EXPECT_EQ(client->ServerTime().value, deviceNow);

    StartAndLogIn();
    client->RequestConsentApplicability();
    ASSERT_TRUE(WaitUntil([&] { return consentAnswers.load() == 1; }));

    EXPECT_TRUE(consentNeeded.load());
    EXPECT_EQ(client->ServerTime().value, serverNow);
    const auto calls = endpoint.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "login");
    EXPECT_EQ(calls[0].seqid, 1);
    EXPECT_EQ(calls[1].name, "isConsentNeeded");
    EXPECT_EQ(calls[1].seqid, 2);
    for (const auto& call : calls) {
        EXPECT_EQ(call.http.method, "POST");
        EXPECT_EQ(call.http.path, "/rpc");
        EXPECT_EQ(call.http.Header("Content-Type"), "application/x-thrift");
        EXPECT_EQ(call.http.Header("Accept"), "application/x-thrift");
        EXPECT_EQ(call.http.Header("User-Agent"), "Thrift netstd THttpClient");
        EXPECT_EQ(call.http.Header("Accept-Encoding"), "deflate, gzip");
    }

    // The login carries only the key and the properties: the empty stored values stay out.
    wire::Hadrel_login_args args;
    {
        // The recorded body is decoded with Thrift's own binary protocol. The message header has
        // to be read first, because the argument struct begins after it.
        auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
        buffer->write(reinterpret_cast<const std::uint8_t*>(calls[0].http.body.data()),
                      static_cast<std::uint32_t>(calls[0].http.body.size()));
        apache::thrift::protocol::TBinaryProtocol in(buffer);
        std::string name;
        apache::thrift::protocol::TMessageType type;
        std::int32_t seqid = 0;
        in.readMessageBegin(name, type, seqid);
        args.read(&in);
    }
    EXPECT_TRUE(args.req.__isset.apiKey);
    EXPECT_EQ(args.req.apiKey, "api-key-secret");
    EXPECT_FALSE(args.req.__isset.norvoUserID);
    EXPECT_FALSE(args.req.__isset.authToken);
    EXPECT_FALSE(args.req.__isset.deviceToken);
    EXPECT_TRUE(args.req.__isset.properties);
    EXPECT_FALSE(args.req.__isset.configState);
    EXPECT_EQ(args.req.properties.os, wire::OS::Android);
    EXPECT_EQ(args.req.properties.sdkVersion, "2.0.1");

    ASSERT_NE(client->LoginResponse(), nullptr);
    EXPECT_EQ(client->LoginResponse()->sessionID, "session-secret");
    EXPECT_TRUE(console.Contains("Logged In Completed"));
    // The first and last values went out with the login and the middle two came back in its reply,
    // so all four passed through the client before this check.
    for (const std::string secret : {"api-key-secret", "session-secret", "token-secret", "idfa-secret"}) {
        EXPECT_FALSE(console.Contains(secret)) << secret;
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
    // Without debug mode the console lines stay out of the engine log.
    EXPECT_FALSE(log.Contains("[CONSOLE] "));
}

// The first login sets the offset of five seconds and the second is answered without a server
// time. Falling back to the device clock would show here as deviceNow.
TEST_F(NorvoPlatformClientTest, ALoginReplyWithoutServerTimeKeepsTheOffset) {
    StartAndLogIn();
    ASSERT_EQ(client->ServerTime().value, serverNow);
    ServeLogin([](wire::LoginResponse& response) { response.__isset.serverTime = false; });
    client->Login(StoredLogin());
    // The call count alone says only that the second login reached the peer; the empty queue says
    // that its reply has been handled as well.
    ASSERT_TRUE(WaitUntil([this] { return CallsOf("login").size() == 2 && client->MainQueueCount() == 0; }));

    EXPECT_EQ(client->ServerTime().value, serverNow);
    EXPECT_TRUE(console.Contains("Server Time: not in the login reply; Delta Time stays 00:00:05.000"));
}

// A second Thrift implementation reads the bytes against the IDL, so the check does not rest on
// the C++ library alone. Comparing the whole text also shows that no further field was sent.
TEST_F(NorvoPlatformClientTest, PythonsThriftReadsTheLoginAsWeMeanIt) {
    StartAndLogIn();
    const auto calls = CallsOf("login");
    ASSERT_EQ(calls.size(), 1u);
    const std::string decoded = platform_clients::testing::DecodeLoginWithPython(
        std::string(QUENDLE_PLATFORM_CLIENTS_DIR) + "/Hadrel.thrift", calls[0].http.body);
    EXPECT_EQ(decoded,
              "message login 1 1\n"
              "req.apiKey='api-key-secret'\n"
              "req.properties.idfa='idfa-secret'\n"
              "req.properties.os=1\n"
              "req.properties.sdkVersion='2.0.1'\n");
}

// Values are hidden by key in the printed result: advertising_id and receipt print as (hidden),
// while level still shows its 3.
TEST_F(NorvoPlatformClientTest, TheBatchResultShowsNoIdOrReceiptItsEventsCarry) {
    std::vector<AnalyticsEvent> events = Events(0, 1);
    events[0].data = platform_clients::OrderedStringMap{{"advertising_id", "ad-id-secret"},
                                                        {"receipt", "receipt-secret"},
                                                        {"user_id", "user-secret"},
                                                        {"level", "3"}};
    // Queued before the login, so the batch waits in the request queue until there is a session.
    client->TrackAnalyticsEvent(events);
    StartAndLogIn();
    ASSERT_TRUE(WaitUntil([&] { return console.Contains("[TrackAnalyticsEvent Result] [SUCCESS]"); }));
    ASSERT_EQ(BatchCount(), 1u);
    for (const std::string secret : {"ad-id-secret", "receipt-secret", "user-secret"}) {
        EXPECT_FALSE(console.Contains(secret)) << secret;
    }
    EXPECT_TRUE(console.Contains("\"advertising_id\":\"(hidden)\"\n\"receipt\":\"(hidden)\""));
    EXPECT_TRUE(console.Contains("\"level\":\"3\""));
    // The backend still receives the values.
    std::lock_guard lock(batchesMutex);
    EXPECT_EQ(batches[0][0].data.at("advertising_id"), "ad-id-secret");
}

// A line must appear in exactly one of the two places. The redirection has to precede the workers'
// start, or this early line would still reach the console.
TEST_F(NorvoPlatformClientTest, DebugModeSendsTheConsoleLinesToTheEngineLog) {
    engine::LogCapture log;
    client->Initialize(EnvironmentMode::Live, true);
    client->OpenTransport();
    ASSERT_TRUE(WaitUntil([this] { return client->Initialized(); }));
    EXPECT_TRUE(log.Contains("[CONSOLE] Platform Core Initialized"));
    EXPECT_FALSE(console.Contains("Platform Core Initialized"));
}

// Needs no started client, because the endpoint depends only on the settings and the environment
// passed in.
TEST_F(NorvoPlatformClientTest, EndpointsFollowTheEnvironment) {
    platform_clients::PlatformClientSettings settings;
    settings.domain = "hadrel.example";
    NorvoPlatformClient other(settings, console.Console(), waits);
    EXPECT_EQ(other.Endpoint(EnvironmentMode::Sandbox), "https://sandbox-hadrel.example/rpc");
    EXPECT_EQ(other.Endpoint(EnvironmentMode::Live), "https://hadrel.example/rpc");
}

// Both clients read the same PlatformClients record but take their host from different keys. The
// override names only hadrelDomain, so the other client's domain must come out unchanged.
TEST_F(NorvoPlatformClientTest, BothClientsTakeTheShippedSettingsAndTheSettingsFileOverride) {
    // Settings are process-wide. They are reset here and at the end, so an override neither comes
    // in from an earlier test nor reaches a later one.
    engine::Settings::Reset();
    const auto shippedNorvo = NorvoPlatformClient::RunSettings();
    const auto shippedOstra = ostra::OstraPlatformClient::RunSettings();
    EXPECT_FALSE(shippedNorvo.domain.empty());
    EXPECT_FALSE(shippedOstra.domain.empty());
    EXPECT_NE(shippedNorvo.domain, shippedOstra.domain);
    EXPECT_EQ(shippedNorvo.maxReplyBytes, shippedOstra.maxReplyBytes);

    engine::Settings::UseFile(
        engine::SettingsFile::FromText(R"({"PlatformClients": {"hadrelDomain": "hadrel.example:8443"}})",
                                       "Settings file s.json")
            .Value());
    NorvoPlatformClient other(NorvoPlatformClient::RunSettings(), console.Console(), waits);
    EXPECT_EQ(other.Endpoint(EnvironmentMode::Live), "https://hadrel.example:8443/rpc");
    EXPECT_EQ(ostra::OstraPlatformClient::RunSettings().domain, shippedOstra.domain);
    engine::Settings::Reset();
}

// Nothing is sent before Initialize, so both logins meet in the queue. The second call at the peer
// is either a repeated login or the consent question; the wait ends in both cases and the count
// tells them apart.
TEST_F(NorvoPlatformClientTest, LoginQueuedTwiceBeforeItIsSentIsQueuedOnce) {
    client->Login(StoredLogin());
    client->Login(StoredLogin());
    client->Initialize(EnvironmentMode::Live, false);
    ASSERT_TRUE(WaitUntil([this] { return client->LoggedIn(); }));
    client->RequestConsentApplicability();
    ASSERT_TRUE(WaitUntil([this] { return endpoint.Calls().size() >= 2; }));
    EXPECT_EQ(CallsOf("login").size(), 1u);
}

TEST_F(NorvoPlatformClientTest, TheMainWorkerStartsWithTheServiceClientInPlace) {
    // A request queued before Initialize is sent as soon as the worker starts, so a running worker
    // must never be without a service client. Another thread watches while fresh clients start.
    for (int round = 0; round < 20; ++round) {
        client = std::make_unique<NorvoPlatformClient>(peer.ClientSettings(), console.Console(), waits);
        const NorvoPlatformClient* starting = client.get();
        // watching goes up after the watcher's first look, so Initialize does not run before the
        // polling has begun. started ends the loop once Initialize has returned.
        std::atomic<bool> watching{false};
        std::atomic<bool> started{false};
        std::atomic<bool> runningWithout{false};
        std::jthread watch([&](std::stop_token stop) {
            while (!started && !stop.stop_requested()) {
                // The order of the two reads matters. Read the other way round, a null client seen
                // just before Initialize and a running worker seen just after it would report a
                // failure that never happened.
                if (starting->MainWorkerRunning() && starting->ServiceClient() == nullptr) {
                    runningWithout = true;
                }
                watching = true;
            }
        });
        ASSERT_TRUE(WaitUntil([&] { return watching.load(); }));
        client->Initialize(EnvironmentMode::Live, false);
        started = true;
        watch.join();
        ASSERT_FALSE(runningWithout.load()) << "round " << round;
    }
}

// The test also takes the first expected size as the client's limit, so a case needs enough events
// to fill at least one batch.
struct BatchCase {
    std::optional<int> replyBatchSize;
    int events;
    std::vector<std::size_t> expected;
};

class NorvoBatchTest : public NorvoPlatformClientTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(NorvoBatchTest, EventsTravelInBatchesOfTheSizeTheLoginReplyGives) {
    const BatchCase& batchCase = GetParam();
    ServeLogin([&batchCase](wire::LoginResponse& response) {
        if (batchCase.replyBatchSize) {
            response.__set_batchSize(*batchCase.replyBatchSize);
        } else {
            // ServeLogin has already set a size of 10, so an absent one needs its flag cleared.
            response.__isset.batchSize = false;
        }
    });
    StartAndLogIn();
    EXPECT_EQ(client->Config().MaxAnalyticsEventBatchCount(), batchCase.expected.front());

    auto events = Events(0, batchCase.events);
    const auto created = client->TrackAnalyticsEvent(events);

    EXPECT_TRUE(events.empty());
    EXPECT_EQ(created.size(), batchCase.expected.size());
    ASSERT_TRUE(WaitUntil([&] { return BatchCount() == batchCase.expected.size(); }));
    EXPECT_EQ(BatchSizes(), batchCase.expected);
    const auto calls = CallsOf("trackEvents");
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // The login used sequence id 1, so batch i carries i + 2; 25 events in batches of 10 take
        // the ids 2, 3 and 4.
        EXPECT_EQ(calls[i].seqid, static_cast<int>(i) + 2);
    }
    std::lock_guard lock(batchesMutex);
    EXPECT_EQ(batches.front().front().name, "event-0");
    EXPECT_EQ(batches.back().back().name, "event-" + std::to_string(batchCase.events - 1));
}

// At 10 a batch, 25 events split into 10, 10 and 5. Sizes of 0 and -3 are both raised to 1, so
// each event travels alone.
INSTANTIATE_TEST_SUITE_P(BatchSizes, NorvoBatchTest,
                         ::testing::Values(BatchCase{10, 25, {10, 10, 5}}, BatchCase{4, 9, {4, 4, 1}},
                                           BatchCase{0, 2, {1, 1}}, BatchCase{-3, 2, {1, 1}},
                                           // An absent size reads as 0.
                                           BatchCase{std::nullopt, 3, {1, 1, 1}}));

// Before a login the limit is 10. Seven waiting events leave room for three, so events 7 to 9 join
// them and 10 and 11 form a new batch. TrackAnalyticsEvent returns only new batches, hence one
// handler from the second call.
TEST_F(NorvoPlatformClientTest, QueuedBatchesAreToppedUpBeforeNewOnesAreCut) {
    auto first = Events(0, 7);
    ASSERT_EQ(client->TrackAnalyticsEvent(first).size(), 1u);
    auto more = Events(7, 5);
    const auto created = client->TrackAnalyticsEvent(more);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]->Events().size(), 2u);

    StartAndLogIn();
    ASSERT_TRUE(WaitUntil([&] { return BatchCount() == 2; }));
    EXPECT_EQ(BatchSizes(), (std::vector<std::size_t>{10, 2}));
    std::lock_guard lock(batchesMutex);
    EXPECT_EQ(batches[0][9].name, "event-9");
    EXPECT_EQ(batches[1][0].name, "event-10");
}

// The six failures in a row wait 1, 2, 4, 8, 16 and 16 seconds, so the doubling stops at 16. Call
// 7 succeeds and resets the count, so the failure of call 8 waits one second again before call 9
// succeeds.
TEST_F(NorvoPlatformClientTest, UnknownFailuresBackOffDoublingAndASuccessResetsTheWait) {
    std::atomic<int> calls{0};
    ServeTrackEvents([&calls](const auto&, wire::Hadrel_trackEvents_result& result) {
        const int call = ++calls;
        // Calls 1-6 and 8 fail; 7 and 9 succeed.
        if (call <= 6 || call == 8) {
            SetError(result, Error(wire::ErrorCode::UnknownError));
        } else {
            SetSuccess(result, true);
        }
    });
    std::atomic<int> failed{0};
    std::atomic<int> succeeded{0};
    client->RequestFailedEvent.Add([&](RequestHandler&) { ++failed; });
    client->RequestSucceededEvent.Add([&](RequestHandler& handler) {
        // Counts analytics batches only, so the login made by StartAndLogIn cannot raise the
        // number.
        if (handler.RequestType() == std::optional<std::string>("TrackAnalyticsEvent")) {
            ++succeeded;
        }
    });
    StartAndLogIn();
    // Drops what the start and the login recorded; the list checked below then begins with the
    // first failed batch.
    waits.Clear();

    auto events = Events(0, 3);
    client->TrackAnalyticsEvent(events);
    ASSERT_TRUE(WaitUntil([&] { return succeeded.load() == 1; }));
    EXPECT_EQ(client->FailedQueueExecutionAttempts(), 0);
    // Queued only after the first batch has succeeded. Earlier, these events could have been added
    // to the batch still waiting for its resend, and no second send would follow.
    auto later = Events(3, 3);
    client->TrackAnalyticsEvent(later);
    ASSERT_TRUE(WaitUntil([&] { return succeeded.load() == 2; }));

    EXPECT_EQ(failed.load(), 7);
    EXPECT_EQ(waits.BackOffSeconds(), (std::vector<int>{1, 2, 4, 8, 16, 16, 1}));
    EXPECT_EQ(BatchCount(), 9u);
}

// A listener's exception must not end the queue worker. The second batch, which can only go out if
// the worker is still running, is the proof.
TEST_F(NorvoPlatformClientTest, AThrowingQueueListenerIsLoggedAndTheQueueGoesOn) {
    std::atomic<int> succeeded{0};
    client->RequestSucceededEvent.Add([&](RequestHandler& handler) {
        // The count goes up before the throw, so the wait below ends although the listener fails.
        // Only the first analytics batch makes it throw.
        if (handler.RequestType() == std::optional<std::string>("TrackAnalyticsEvent") && ++succeeded == 1) {
            throw std::runtime_error("listener broke");
        }
    });
    StartAndLogIn();
    auto events = Events(0, 3);
    client->TrackAnalyticsEvent(events);
    ASSERT_TRUE(WaitUntil([&] { return succeeded.load() == 1; }));
    auto later = Events(3, 3);
    client->TrackAnalyticsEvent(later);
    ASSERT_TRUE(WaitUntil([&] { return succeeded.load() == 2; })) << console.Text();
    EXPECT_TRUE(
        console.Contains("[QUEUE] A listener of TrackAnalyticsEventsRequestHandler failed: listener broke"))
        << console.Text();
    EXPECT_TRUE(client->QueueWorkerRunning());
    EXPECT_EQ(BatchCount(), 2u);
}

// An InvalidSession answer logs the client out but leaves the batch in the queue. The next login
// then sends the same events again, without the caller handing them in a second time.
TEST_F(NorvoPlatformClientTest, AnExpiredSessionStopsTheQueueUntilTheNextLogin) {
    std::atomic<int> calls{0};
    ServeTrackEvents([&calls](const auto&, wire::Hadrel_trackEvents_result& result) {
        if (++calls == 1) {
            SetError(result, Error(wire::ErrorCode::InvalidSession));
        } else {
            SetSuccess(result, true);
        }
    });
    std::atomic<int> expired{0};
    std::atomic<bool> loggedInAtExpiry{true};
    client->RequestFailedEvent.Add([&](RequestHandler& handler) {
        if (handler.Status() == RequestStatus::FailedSessionExpired) {
            // A listener that logs in again at once must find the client logged out already.
            loggedInAtExpiry = client->LoggedIn();
            ++expired;
        }
    });
    StartAndLogIn();
    waits.Clear();
    auto events = Events(0, 2);
    client->TrackAnalyticsEvent(events);
    ASSERT_TRUE(WaitUntil([&] { return expired.load() == 1; }));
    EXPECT_FALSE(loggedInAtExpiry.load());
    EXPECT_FALSE(client->LoggedIn());

    // Ten seconds of client time: nothing more goes out while logged out.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(BatchCount(), 1u);

    client->Login(StoredLogin());
    ASSERT_TRUE(WaitUntil([&] { return BatchCount() == 2; })) << console.Text();
    std::lock_guard lock(batchesMutex);
    // The same replay id in both calls shows that the old batch was resent and not replaced.
    EXPECT_EQ(batches[1][0].replay_id, batches[0][0].replay_id);
    // The expired send costs one back-off of a second; the time spent logged out adds no further
    // one.
    EXPECT_EQ(waits.BackOffSeconds(), (std::vector<int>{1}));
}

// The first ten events fill a batch, so the eleventh has to go into another. Were the rejected
// batch sent again, the sizes would read 10, 10, 1 and not 10, 1.
TEST_F(NorvoPlatformClientTest, InvalidDataDropsTheBatchWithoutBackOff) {
    std::atomic<int> calls{0};
    ServeTrackEvents([&calls](const auto&, wire::Hadrel_trackEvents_result& result) {
        if (++calls == 1) {
            SetError(result, Error(wire::ErrorCode::InvalidSDKAPIKey));
        } else {
            SetSuccess(result, true);
        }
    });
    RecordFailures();
    StartAndLogIn();
    waits.Clear();
    auto first = Events(0, 10);
    auto second = Events(10, 1);
    client->TrackAnalyticsEvent(first);
    client->TrackAnalyticsEvent(second);
    ASSERT_TRUE(WaitUntil([&] { return BatchCount() == 2; }));

    EXPECT_EQ(BatchSizes(), (std::vector<std::size_t>{10, 1}));
    // A batch rejected for its data does not count towards the failures in a row, which is why the
    // number is 0 and no back-off follows.
    EXPECT_EQ(Failures(), (std::vector<std::string>{"FailedInvalidData after 0 failures in a row"}));
    EXPECT_TRUE(waits.BackOffSeconds().empty());
}

// A send held at the peer stays WaitingForAnswer for its whole 30 s time-out, however slow the
// machine, so what the test does meanwhile meets it in that state.
class NorvoHeldSendTest : public NorvoPlatformClientTest {
protected:
    // Blocks the calling peer thread until Release; the first call only.
    void Hold() {
        // exchange returns the old value, so one caller at most waits and later calls pass at
        // once. The flag also tells the test that the send has reached the peer.
        if (!atPeer.exchange(true)) {
            // On a copy: a test that ends without releasing wakes it by destroying the promise.
            std::shared_future<void>(released).wait();
        }
    }
    // May be called once per test, as a second set_value on the same promise throws.
    void Release() { release.set_value(); }

    std::atomic<bool> atPeer{false};
    // Members of this class are destroyed before those of the base, so a peer thread still held is
    // let go before the client and the peer shut down.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
};

// The batch of two has room for eight more, yet while it waits for its answer the next three
// events must form a batch of their own. Added to it, they would be counted as sent without having
// been in the call.
TEST_F(NorvoHeldSendTest, ABatchBeingSentIsNotToppedUp) {
    ServeTrackEvents([this](const auto&, wire::Hadrel_trackEvents_result& result) {
        Hold();
        SetSuccess(result, true);
    });
    StartAndLogIn();
    auto events = Events(0, 2);
    const auto sending = client->TrackAnalyticsEvent(events);
    ASSERT_TRUE(WaitUntil([&] { return atPeer.load(); }));
    ASSERT_EQ(sending[0]->Status(), RequestStatus::WaitingForAnswer);

    auto more = Events(2, 3);
    const auto created = client->TrackAnalyticsEvent(more);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]->Events().size(), 3u);
    EXPECT_EQ(sending[0]->Events().size(), 2u);

    Release();
    ASSERT_TRUE(WaitUntil([&] { return BatchCount() == 2; }));
    EXPECT_EQ(BatchSizes(), (std::vector<std::size_t>{2, 3}));
}

// The login held at the peer keeps a send running while Close and the second Initialize are
// called. That Initialize has to return early, so that a client on its way down gets neither a new
// worker nor a service client.
TEST_F(NorvoHeldSendTest, InitializeBetweenCloseAndTheMainWorkersEndDoesNothing) {
    ServeLogin([this](wire::LoginResponse&) { Hold(); });
    client->Initialize(EnvironmentMode::Live, false);
    client->OpenTransport();
    ASSERT_TRUE(WaitUntil([this] { return client->Initialized() && client->MainQueueCount() == 0; }));
    client->Login(StoredLogin());
    ASSERT_TRUE(WaitUntil([&] { return atPeer.load(); }));

    client->Close();
    client->Initialize(EnvironmentMode::Live, false);
    // Still initialised until the worker sees the stop: no new service client either.
    EXPECT_EQ(client->ServiceClient().get(), nullptr);

    Release();
    ASSERT_TRUE(
        WaitUntil([this] { return console.Contains("Main Loop Halted!") && !client->Initialized(); }));
    EXPECT_FALSE(client->MainWorkerRunning());
    EXPECT_EQ(client->ServiceClient().get(), nullptr);
}

// Covers the main queue's rule that a request is sent once. A consent question that times out is
// reported as failed with the answer false and then dropped, where an analytics batch would be
// tried again.
TEST_F(NorvoPlatformClientTest, ConsentQuestionTimesOutAfterTenSecondsAndIsNotSentAgain) {
    endpoint.On<wire::Hadrel_isConsentNeeded_args, wire::Hadrel_isConsentNeeded_result>(
        "isConsentNeeded", [this](const wire::Hadrel_isConsentNeeded_args&) {
            // Answers only once the time-out has struck, however slow the machine.
            WaitUntil(
                [this] { return console.Contains("ConsentApplicabilityRequestHandler is timed out at: "); });
            wire::Hadrel_isConsentNeeded_result result;
            SetSuccess(result, true);
            return result;
        });
    std::atomic<int> answers{0};
    // Starts as true, the opposite of what a failure reports, so the check below passes only if
    // the event really delivered false.
    std::atomic<bool> answer{true};
    std::atomic<RequestStatus> status{RequestStatus::ReadyToSend};
    client->ConsentApplicabilityReceivedEvent.Add([&](RequestStatus s, bool needed) {
        status = s;
        answer = needed;
        ++answers;
    });
    client->Initialize(EnvironmentMode::Live, false);
    // Has to come before the request, as it acts on the next time-out taken.
    waits.ShortenNextTimeOut();
    client->RequestConsentApplicability();
    ASSERT_TRUE(WaitUntil([&] { return answers.load() == 1; }));

    EXPECT_EQ(status.load(), RequestStatus::FailedUnknown);
    EXPECT_FALSE(answer.load());
    // The record holds the time-out the handler asked for, 10000 ms, although the real wait was
    // shortened.
    EXPECT_EQ(waits.TimeOuts(), (std::vector<std::chrono::milliseconds>{10000ms}));
    // Each search starts where the one before it ended, so the three lines must appear in this
    // order: timed out, cancelled, failed.
    const std::size_t timedOut = console.Find("ConsentApplicabilityRequestHandler is timed out at: ");
    const std::size_t cancelled = console.Find("Request Cancelled", timedOut);
    const std::size_t failed =
        console.Find("ConsentApplicabilityRequestHandler is failed for unknown reason", cancelled);
    EXPECT_NE(timedOut, std::string::npos);
    EXPECT_NE(cancelled, std::string::npos);
    EXPECT_NE(failed, std::string::npos);
    // On a slow machine the time-out can come before the question reaches the peer; either way
    // it is never asked twice.
    std::this_thread::sleep_for(50ms);
    EXPECT_LE(CallsOf("isConsentNeeded").size(), 1u);
}

// The peer keeps its first answer back until the console reports the time-out, so the first send
// cannot succeed. The same handler is then sent again, which is why its retry count is 1 and a
// full 30000 ms is asked for twice.
TEST_F(NorvoPlatformClientTest, ATimedOutBatchIsSentAgain) {
    std::atomic<int> calls{0};
    ServeTrackEvents([this, &calls](const auto&, wire::Hadrel_trackEvents_result& result) {
        if (++calls == 1) {
            WaitUntil(
                [this] { return console.Contains("TrackAnalyticsEventsRequestHandler is timed out at: "); });
        }
        SetSuccess(result, true);
    });
    StartAndLogIn();
    waits.Clear();
    // The first send times out; the second has the full time-out.
    waits.ShortenNextTimeOut();
    auto events = Events(0, 1);
    const auto created = client->TrackAnalyticsEvent(events);
    ASSERT_TRUE(WaitUntil([&] { return created[0]->Status() == RequestStatus::SuccessCompleted; }));
    EXPECT_EQ(created[0]->RetryCount(), 1);
    // The late first answer may still be on its way when the resend has already succeeded, and it
    // is recorded only when finished, so the count has to be waited for.
    ASSERT_TRUE(WaitUntil([&] { return BatchCount() == 2; }));
    EXPECT_EQ(waits.TimeOuts(), (std::vector<std::chrono::milliseconds>{30000ms, 30000ms}));
    // The cancelled call ended the send as an unknown failure, so the resend waited its back-off.
    EXPECT_EQ(waits.BackOffSeconds(), (std::vector<int>{1}));
}

// Both workers share one service client, which serves one call at a time. While the batch occupies
// it, the consent question uses up its time-out waiting for its turn, so it fails without ever
// reaching the peer.
TEST_F(NorvoPlatformClientTest, WaitingForTheOtherWorkersCallCountsAgainstTheTimeOut) {
    std::atomic<bool> batchAtPeer{false};
    ServeTrackEvents([this, &batchAtPeer](const auto&, wire::Hadrel_trackEvents_result& result) {
        batchAtPeer = true;
        // Holds the service client until the consent question has timed out waiting for it.
        WaitUntil(
            [this] { return console.Contains("ConsentApplicabilityRequestHandler is timed out at: "); });
        SetSuccess(result, true);
    });
    std::atomic<int> answers{0};
    std::atomic<RequestStatus> status{RequestStatus::ReadyToSend};
    client->ConsentApplicabilityReceivedEvent.Add([&](RequestStatus s, bool) {
        status = s;
        ++answers;
    });
    StartAndLogIn();
    auto events = Events(0, 1);
    const auto created = client->TrackAnalyticsEvent(events);
    ASSERT_TRUE(WaitUntil([&] { return batchAtPeer.load(); }));
    // Only now, with the batch at the peer and its own time-out already running, does the
    // shortened one fall to the consent question.
    waits.ShortenNextTimeOut();
    client->RequestConsentApplicability();
    ASSERT_TRUE(WaitUntil([&] { return answers.load() == 1; }));

    EXPECT_EQ(status.load(), RequestStatus::FailedUnknown);
    EXPECT_TRUE(console.Contains("ConsentApplicabilityRequestHandler is timed out at: "));
    // The batch, sent with its full time-out, is answered before the test ends.
    ASSERT_TRUE(WaitUntil([&] { return created[0]->Status() == RequestStatus::SuccessCompleted; }));
    EXPECT_EQ(BatchCount(), 1u);
    EXPECT_TRUE(CallsOf("isConsentNeeded").empty());
}

// script installs the peer's answer to login and logged is a piece of text the console must then
// show. name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct BadReplyCase {
    const char* name;
    std::function<void(peers::ThriftEndpoint&)> script;
    const char* logged;
};

class NorvoBadReplyTest : public NorvoPlatformClientTest,
                          public ::testing::WithParamInterface<BadReplyCase> {};

// Whatever is wrong with the reply, the login must end as FailedUnknown and the main worker must
// survive. A second login with a good answer shows that it did.
TEST_P(NorvoBadReplyTest, ABadReplyFailsTheLoginAndTheWorkerGoesOn) {
    GetParam().script(endpoint);
    std::atomic<int> loginFailures{0};
    std::atomic<RequestStatus> firstFailure{RequestStatus::ReadyToSend};
    client->LoginFailedEvent.Add([&](RequestStatus status) {
        // Stored before it is counted: a test that sees the count reads the status.
        if (loginFailures.load() == 0) {
            firstFailure = status;
        }
        ++loginFailures;
    });
    client->Initialize(EnvironmentMode::Live, false);
    client->Login(StoredLogin());
    ASSERT_TRUE(WaitUntil([&] { return loginFailures.load() > 0; }));
    EXPECT_EQ(firstFailure.load(), RequestStatus::FailedUnknown);
    EXPECT_TRUE(console.Contains(GetParam().logged)) << console.Text();

    // The failed login leaves the main queue after its send; only then is a new one taken.
    ASSERT_TRUE(WaitUntil([this] { return client->MainQueueCount() == 0; }));
    ServeLogin([](wire::LoginResponse&) {});
    client->Login(StoredLogin());
    EXPECT_TRUE(WaitUntil([&] { return client->LoggedIn(); }));
}

// The cases cover an HTTP error status, bytes that form no valid message, a body of 5 MiB, a
// header that announces far more than follows, and a well-formed reply without a result. Each
// fails in its own place, so each expects its own text.
INSTANTIATE_TEST_SUITE_P(
    Replies, NorvoBadReplyTest,
    ::testing::Values(
        BadReplyCase{"ErrorStatus",
                     [](peers::ThriftEndpoint& e) { e.OnHttp("login", {.status = 500, .body = "down"}); },
                     "[WX] Response status code does not indicate success: 500 (InternalServerError).\n"},
        BadReplyCase{"Garbage",
                     [](peers::ThriftEndpoint& e) {
                         e.OnHttp("login",
                                  {.contentType = "application/x-thrift", .body = "\x80\x01\x00\x02garbage"});
                     },
                     "[LOGIN] Login Failed with unknown error. Exception: "},
        BadReplyCase{"Oversized",
                     [](peers::ThriftEndpoint& e) {
                         e.OnHttp("login", {.contentType = "application/x-thrift",
                                            .body = std::string(5 * 1024 * 1024, 'x')});
                     },
                     "[EX] "},
        BadReplyCase{"HugeAnnouncedString",
                     [](peers::ThriftEndpoint& e) {
                         // A reply header whose name claims 2 GB.
                         e.OnHttp("login", {.contentType = "application/x-thrift",
                                            .body = std::string("\x80\x01\x00\x02\x7f\xff\xff\xf0", 8)});
                     },
                     "[LOGIN] Login Failed with unknown error. Exception: "},
        BadReplyCase{"MissingResult",
                     [](peers::ThriftEndpoint& e) {
                         // Written by hand because the result struct must hold no field, neither
                         // success nor error. The message around it is valid and repeats the
                         // call's sequence id, so only the empty result can make the login fail.
                         e.OnMessage("login", [](const peers::ThriftCall& call, auto& in, auto& out) {
                             wire::Hadrel_login_args args;
                             args.read(&in);
                             out.writeMessageBegin("login", apache::thrift::protocol::T_REPLY, call.seqid);
                             out.writeStructBegin("login_result");
                             out.writeFieldStop();
                             out.writeStructEnd();
                             out.writeMessageEnd();
                         });
                     },
                     "login failed: unknown result"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Without a session the download is answered with false and no call is made. After the login the
// same request goes out with the session id, and neither attempt may print the e-mail address.
TEST_F(NorvoPlatformClientTest, DataRequestsNeedASessionAndReportTheAnswer) {
    std::atomic<int> downloads{0};
    std::atomic<bool> lastDownload{true};
    client->DataDownloadRequestCompleted.Add([&](bool success) {
        lastDownload = success;
        ++downloads;
    });
    client->Initialize(EnvironmentMode::Live, false);
    client->RequestDataDownload("player@example.com", "555");
    ASSERT_TRUE(WaitUntil([&] { return downloads.load() == 1; }));
    EXPECT_FALSE(lastDownload.load());
    EXPECT_TRUE(CallsOf("dataDownloadRequest").empty());

    endpoint.On<wire::Hadrel_dataDownloadRequest_args, wire::Hadrel_dataDownloadRequest_result>(
        "dataDownloadRequest", [](const wire::Hadrel_dataDownloadRequest_args& args) {
            wire::Hadrel_dataDownloadRequest_result result;
            // ok is true only if the session id and the address arrive unchanged, so the success
            // seen by the client also confirms the arguments.
            result.success.__set_ok(args.sessionID == "session-secret" &&
                                    args.params.email == "player@example.com");
            result.__isset.success = true;
            return result;
        });
    client->Login(StoredLogin());
    // The session id is read when the request is made, so the login has to be complete before the
    // next line.
    ASSERT_TRUE(WaitUntil([this] { return client->LoggedIn(); }));
    client->RequestDataDownload("player@example.com", "555");
    ASSERT_TRUE(WaitUntil([&] { return downloads.load() == 2; }));
    EXPECT_TRUE(lastDownload.load());
    EXPECT_FALSE(console.Contains("player@example.com"));
}

// Unlike a listener of the request queue, one that throws from LoginFailedEvent ends the main
// worker. The next OpenTransport shows its text, which must be gone once a later worker has run
// and been closed normally.
TEST_F(NorvoPlatformClientTest, AnEndedWorkersErrorIsNotShownOnceANewWorkerHasRun) {
    endpoint.OnHttp("login", {.status = 500, .body = "down"});
    std::atomic<bool> thrown{false};
    client->LoginFailedEvent.Add([&](RequestStatus) {
        // Throws the first time only. The login stays in the queue and fails again under the new
        // worker, which has to survive that second failure.
        if (!thrown.exchange(true)) {
            throw std::runtime_error("listener broke");
        }
    });
    client->Initialize(EnvironmentMode::Live, false);
    client->Login(StoredLogin());
    ASSERT_TRUE(WaitUntil([this] { return !client->MainWorkerRunning(); }));
    client->OpenTransport();
    EXPECT_TRUE(console.Contains("(Open Transport)\n Exception: listener broke\n")) << console.Text();

    // The new worker sends the login that the old one left and the open transport behind it.
    client->Initialize(EnvironmentMode::Live, false);
    ASSERT_TRUE(WaitUntil([this] { return client->Initialized() && client->MainQueueCount() == 0; }));
    client->Close();
    ASSERT_TRUE(WaitUntil([this] { return !client->MainWorkerRunning(); }));
    // Marks the end of the console text so far, so the search below sees only what the last
    // OpenTransport prints.
    const std::size_t closed = console.Text().size();
    client->OpenTransport();
    EXPECT_NE(console.Find("(Open Transport)\n Exception: \n", closed), std::string::npos) << console.Text();
}

// A closed client still accepts requests but nothing sends them, so an OpenTransport stays in the
// main queue. The next Initialize starts a worker that picks it up, and the client is initialised
// again without another call.
TEST_F(NorvoPlatformClientTest, CloseStopsTheMainWorkerAndOpenTransportThenWaitsInTheQueue) {
    client->Initialize(EnvironmentMode::Live, false);
    client->OpenTransport();
    ASSERT_TRUE(WaitUntil([this] { return client->Initialized(); }));
    client->Close();
    ASSERT_TRUE(WaitUntil([this] { return !client->MainWorkerRunning(); }));
    EXPECT_FALSE(client->Initialized());
    EXPECT_TRUE(console.Contains("Client is disconnected"));

    // The second request finds the first waiting: nothing is queued and nothing logged again.
    client->OpenTransport();
    client->OpenTransport();
    const std::string notProcessing =
        "[MAIN LOOP] Main Loop is not processing. (Open Transport)\n Exception: ";
    const std::size_t first = console.Find(notProcessing);
    ASSERT_NE(first, std::string::npos) << console.Text();
    // Starting one character past the first match finds any second copy of the line.
    EXPECT_EQ(console.Find(notProcessing, first + 1), std::string::npos) << console.Text();
    EXPECT_EQ(client->MainQueueCount(), 1u);
    client->Initialize(EnvironmentMode::Live, false);
    EXPECT_TRUE(WaitUntil([this] { return client->Initialized(); }));
}

TEST_F(NorvoPlatformClientTest, OnceTheMainWorkerIsSeenEndedInitializeStartsAnew) {
    // In debug mode the lines pass the engine log, where this sink holds the ending worker at its
    // last line for a while: a caller that sees the worker ended during that while must not find
    // the client still initialised, or its Initialize would do nothing and no worker would run.
    std::mutex mutex;
    std::condition_variable initializeCalled;
    bool called = false;
    const int sink = engine::Log::AddSink([&](engine::LogType, std::string_view line) {
        if (line == "[CONSOLE] Main Loop Halted!") {
            std::unique_lock lock(mutex);
            // The limit of 500 ms keeps the test from locking up: if the worker counts as running
            // until this line is written, the test thread waits for the worker while the worker
            // waits for the test.
            initializeCalled.wait_for(lock, 500ms, [&] { return called; });
        }
    });
    // The sink uses the mutex, the condition variable and the flag on this stack frame. Declared
    // after them, this guard goes first and removes the sink on every way out, a failed ASSERT
    // included.
    struct RemoveSink {
        int id;
        ~RemoveSink() { engine::Log::RemoveSink(id); }
    } removeSink{sink};
    client->Initialize(EnvironmentMode::Live, true);
    client->OpenTransport();
    ASSERT_TRUE(WaitUntil([this] { return client->Initialized() && client->MainQueueCount() == 0; }));

    client->Close();
    ASSERT_TRUE(WaitUntil([this] { return !client->MainWorkerRunning(); }));
    client->Initialize(EnvironmentMode::Live, true);
    {
        std::lock_guard lock(mutex);
        // Set under the lock, so the worker either finds it true before it waits or is already
        // waiting when the notification comes.
        called = true;
    }
    initializeCalled.notify_all();
    client->OpenTransport();
    EXPECT_TRUE(WaitUntil([this] { return client->Initialized() && client->MainWorkerRunning(); }));
}

}  // namespace
}  // namespace norvo

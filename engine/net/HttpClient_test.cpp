/*
 * Exercises HttpClient end to end against local HTTPS servers: request and reply fidelity,
 * decoding, timeouts, certificate checks, cancellation, the body cap, concurrency, shutdown and
 * throwing completions. Most tests build a client on the fixture's queue, send, and pump that
 * queue, as completions run only while it is pumped; Fetch packs these steps for single requests.
 * Two tests use the worker-thread executor instead and wait on futures. Clients are locals of the
 * test bodies, so they are destroyed before the fixture's queue they post to.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/json/RecordJson.h"
#include "engine/log/LogCapture.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "tests/peers/Compression.h"
#include "tests/peers/HttpsServer.h"
#include "tests/peers/Pump.h"
#include "tests/peers/SilentServer.h"
#include "tests/peers/TestCertificates.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Holds all 256 values, zero byte first, so text handling that stops at a NUL or alters high bytes
// shows up as a mismatch.
std::string AllByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<char>(i));
    }
    return bytes;
}

class HttpClientTest : public ::testing::Test {
protected:
    // Trusts the test CA, without which the local servers' certificates are refused; the last case
    // of UntrustedCertificatesFailWithTlsError relies on that.
    HttpClientSettings Trusting() const {
        HttpClientSettings settings;
        settings.caFile = peers::TestCertificates::Get().CaFile().string();
        return settings;
    }

    // Sends one request and plays frames until its completion ran.
    HttpResponse Fetch(HttpClient& client, HttpRequest request) {
        std::optional<HttpResponse> response;
        client.Send(std::move(request), [&](HttpResponse r) { response = std::move(r); });
        EXPECT_TRUE(peers::PumpUntil(_queue, [&] { return response.has_value(); }));
        // After a pump that gave up, the caller gets a default response and its own checks run on
        // without reading an empty optional.
        return response.value_or(HttpResponse{});
    }

    MainThreadQueue _queue;
    peers::HttpsServer _server;
};

TEST_F(HttpClientTest, PostCarriesHeadersCookiesAndBodyByteForByte) {
    // 256 + 2,097,152 = 2,097,408 bytes, large enough for libcurl to add its own Expect header to
    // a POST, which a check below rules out.
    const std::string body = AllByteValues() + std::string(2 * 1024 * 1024, 'x');
    _server.Script("/op", {.status = 201,
                           .contentType = "application/octet-stream",
                           .headers = {{"hash", "first"}, {"hash", "second"}},
                           .body = AllByteValues()});
    HttpClient client(_queue, Trusting());

    HttpRequest request;
    request.method = HttpMethod::Post;
    // The query is already percent-encoded; %20 must arrive as written, neither decoded nor
    // encoded again.
    request.url = _server.Url("/op?a=1&b=%20");
    // The hash value holds a space, a tab, quotes and separators, which must reach the server
    // unescaped.
    request.headers = {{"Content-Type", "application/json"}, {"hash", "a b\tc=;\"'"}};
    request.cookies = {{"__session", ""}, {"other", "v=1"}};
    request.body = body;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::optional<HttpResponse> response;
    client.Send(request, [&](HttpResponse r) {
        ranOn = std::this_thread::get_id();
        response = std::move(r);
    });
    ASSERT_TRUE(peers::PumpUntil(_queue, [&] { return response.has_value(); }));

    EXPECT_EQ(ranOn, mainThread);
    EXPECT_EQ(response->error, HttpError::None) << response->errorMessage;
    EXPECT_EQ(response->status, 201);
    EXPECT_TRUE(response->Succeeded());
    EXPECT_EQ(response->body, AllByteValues());
    // The lookup ignores case and returns the first of the two hash headers.
    EXPECT_EQ(response->Header("HASH"), "first");
    EXPECT_FALSE(response->Header("missing").has_value());

    const auto requests = _server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const peers::RecordedRequest& seen = requests[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/op");
    EXPECT_EQ(seen.query, "a=1&b=%20");
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.Header("Content-Type"), "application/json");
    EXPECT_EQ(seen.Header("hash"), "a b\tc=;\"'");
    EXPECT_FALSE(seen.HasHeader("Expect"));
    const std::vector<std::pair<std::string, std::string>> cookies = {{"__session", ""}, {"other", "v=1"}};
    EXPECT_EQ(seen.cookies, cookies);
}

// A 404 is a completed exchange: error stays None and status carries the code, so callers need
// Succeeded to tell it from a reply like the 201 above.
TEST_F(HttpClientTest, GetReturnsStatusHeadersAndBodyOfErrorReplies) {
    _server.Script("/missing", {.status = 404, .headers = {{"X-Reason", "gone"}}, .body = "{}"});
    HttpClient client(_queue, Trusting());

    const HttpResponse response = Fetch(client, {.url = _server.Url("/missing")});

    EXPECT_EQ(response.error, HttpError::None);
    EXPECT_EQ(response.status, 404);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.Header("x-reason"), "gone");
    EXPECT_EQ(response.body, "{}");
    EXPECT_EQ(_server.Requests().at(0).method, "GET");
}

TEST_F(HttpClientTest, DecodesGzipAndDeflateBodies) {
    const std::string text = "{\"items\":[" + std::string(5000, '7') + "]}";
    struct Case {
        const char* encoding;
        std::string body;
    };
    for (const Case& c : {Case{"gzip", peers::Gzip(text)}, Case{"deflate", peers::Deflate(text)}}) {
        SCOPED_TRACE(c.encoding);
        _server.Script("/packed", {.contentType = "application/octet-stream",
                                   .headers = {{"Content-Encoding", c.encoding}},
                                   .body = c.body});
        HttpClient client(_queue, Trusting());

        const HttpResponse response = Fetch(client, {.url = _server.Url("/packed")});

        EXPECT_EQ(response.error, HttpError::None) << response.errorMessage;
        EXPECT_EQ(response.body, text);
        // Both rounds share the fixture's server, so back() is the request of this round; the
        // value is HttpRequest's default.
        EXPECT_EQ(_server.Requests().back().Header("Accept-Encoding"), "deflate, gzip");
    }
}

TEST_F(HttpClientTest, ConnectTimeoutFiresAtItsSetting) {
    peers::SilentServer silent;
    HttpClient client(_queue, Trusting());
    // The connect limit is 100 times shorter than the total one, so a timeout under 10 s can only
    // come from the connect limit.
    HttpRequest request{.url = "https://127.0.0.1:" + std::to_string(silent.Port()) + "/",
                        .connectTimeout = 300ms,
                        .totalTimeout = 30s};

    const auto started = std::chrono::steady_clock::now();
    const HttpResponse response = Fetch(client, request);
    const auto elapsed = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(response.error, HttpError::Timeout) << response.errorMessage;
    EXPECT_GE(elapsed, 300ms);
    EXPECT_LT(elapsed, 10s);
}

TEST_F(HttpClientTest, TotalTimeoutFiresAtItsSetting) {
    _server.Script("/slow", {.delay = 30s});
    HttpClient client(_queue, Trusting());
    LogCapture log;
    // Here the connect limit is the long one; a Timeout between 400 ms and 10 s is therefore the
    // total limit, well before the 20 s connect limit and the 30 s answer.
    HttpRequest request{.url = _server.Url("/slow"), .connectTimeout = 20s, .totalTimeout = 400ms};

    const auto started = std::chrono::steady_clock::now();
    const HttpResponse response = Fetch(client, request);
    const auto elapsed = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(response.error, HttpError::Timeout);
    EXPECT_GE(elapsed, 400ms);
    EXPECT_LT(elapsed, 10s);
    EXPECT_TRUE(log.Contains(LogType::Warning, "HTTP GET " + _server.Url("/slow") + " failed: Timeout"));
}

TEST_F(HttpClientTest, UntrustedCertificatesFailWithTlsError) {
    struct Case {
        const char* name;
        const peers::ServerIdentity& identity;
        bool trustTestCa;
    };
    const auto& certificates = peers::TestCertificates::Get();
    // The first two servers present a bad identity to a client that trusts the test CA; the third
    // presents the good one to a client that knows only the system store.
    for (const Case& c : {Case{"unknown CA", certificates.UnknownCa(), true},
                          Case{"other host name", certificates.WrongHost(), true},
                          Case{"system store only", certificates.Server(), false}}) {
        SCOPED_TRACE(c.name);
        peers::HttpsServer server(c.identity);
        server.Script("/", {.body = "secret"});
        HttpClient client(_queue, c.trustTestCa ? Trusting() : HttpClientSettings{});
        LogCapture log;

        const HttpResponse response = Fetch(client, {.url = server.Url("/")});

        EXPECT_EQ(response.error, HttpError::Tls) << response.errorMessage;
        EXPECT_TRUE(response.body.empty());
        EXPECT_TRUE(log.Contains(LogType::Warning, "failed: Tls"));
        // The handshake fails before any HTTP is sent, so the server must not have seen the
        // request.
        EXPECT_TRUE(server.Requests().empty());
    }
}

TEST_F(HttpClientTest, CancelStopsARequestInFlight) {
    _server.Script("/hang", {.noAnswer = true});
    _server.Script("/ok", {.body = "fine"});
    HttpClient client(_queue, Trusting());
    std::optional<HttpResponse> response;

    const auto id = client.Send({.url = _server.Url("/hang"), .totalTimeout = 30s},
                                [&](HttpResponse r) { response = std::move(r); });
    // Waits until the server has the request, so Cancel meets a running transfer and not one still
    // queued in the client.
    ASSERT_TRUE(_server.WaitForRequests(1));
    EXPECT_EQ(client.InFlight(), 1);
    EXPECT_TRUE(client.Cancel(id));
    // Five seconds is well under the 30 s timeout, so only the cancel can end the wait in time.
    ASSERT_TRUE(peers::PumpUntil(
        _queue, [&] { return response.has_value(); }, 5s));

    EXPECT_EQ(response->error, HttpError::Cancelled);
    EXPECT_FALSE(client.Cancel(id));
    EXPECT_EQ(client.InFlight(), 0);
    EXPECT_EQ(Fetch(client, {.url = _server.Url("/ok")}).body, "fine");
}

TEST_F(HttpClientTest, TwoHundredConcurrentRequestsAllComplete) {
    _server.Handle("/echo", [](const peers::RecordedRequest& request) {
        return peers::ScriptedReply{.body = "echo:" + request.body};
    });
    // The default settings allow 16 connections, so the 200 requests have to share them or wait
    // inside the client.
    HttpClient client(_queue, Trusting());
    constexpr int count = 200;
    std::vector<std::optional<HttpResponse>> responses(count);
    // Needs no atomic: completions run on this thread, inside the pump.
    int done = 0;
    for (int i = 0; i < count; ++i) {
        // i is captured by value because the loop has moved on when the completion runs; the body
        // carries it too, so a reply given to the wrong request shows as a mismatch.
        client.Send({.method = HttpMethod::Post,
                     .url = _server.Url("/echo"),
                     .body = std::to_string(i),
                     .totalTimeout = 30s},
                    [&, i](HttpResponse r) {
                        responses[i] = std::move(r);
                        ++done;
                    });
    }
    ASSERT_TRUE(peers::PumpUntil(
        _queue, [&] { return done == count; }, 50s));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(responses[i]->body, "echo:" + std::to_string(i));
    }
    EXPECT_EQ(client.InFlight(), 0);
}

TEST_F(HttpClientTest, BodyOverTheCapFailsAsTooLarge) {
    _server.Script("/big", {.contentType = "application/octet-stream", .body = std::string(100 * 1024, 'b')});
    HttpClientSettings settings = Trusting();
    // The 102,400-byte body exceeds this 10,240-byte client cap, while the request's own 204,800
    // overrides it for the second fetch.
    settings.maxResponseBytes = 10 * 1024;
    HttpClient client(_queue, settings);

    EXPECT_EQ(Fetch(client, {.url = _server.Url("/big")}).error, HttpError::TooLarge);
    const HttpResponse allowed = Fetch(client, {.url = _server.Url("/big"), .maxResponseBytes = 200 * 1024});
    EXPECT_EQ(allowed.body.size(), 100u * 1024);
}

TEST_F(HttpClientTest, ExecutorModeCompletesOffTheMainThread) {
    _server.Script("/ok", {.body = "fine"});
    HttpClient client(HttpClient::OnWorkerThread(), Trusting());
    std::promise<std::pair<std::thread::id, std::string>> result;

    client.Send({.url = _server.Url("/ok")}, [&](HttpResponse r) {
        result.set_value({std::this_thread::get_id(), r.body});
    });
    auto future = result.get_future();
    ASSERT_EQ(future.wait_for(20s), std::future_status::ready);
    const auto [thread, body] = future.get();

    EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(body, "fine");
    // Nothing was posted to the queue, as this client was never given it.
    EXPECT_TRUE(_queue.Empty());
}

TEST_F(HttpClientTest, DestroyingTheClientDropsPendingCompletions) {
    _server.Script("/hang", {.noAnswer = true});
    _server.Script("/ok", {.body = "fine"});
    bool called = false;
    {
        HttpClient client(_queue, Trusting());
        client.Send({.url = _server.Url("/hang")}, [&](HttpResponse) { called = true; });
        client.Send({.url = _server.Url("/ok")}, [&](HttpResponse) { called = true; });
        // Both requests have reached the server by now; the reply to /ok may even have been posted
        // to the queue already, and RunPending after the client is gone must then skip it.
        ASSERT_TRUE(_server.WaitForRequests(2));
    }
    _queue.RunPending();
    EXPECT_FALSE(called);
}

// A completion that throws on the worker thread, after a reply or for a request that fails as it
// starts, is logged; the process, the client and its later transfers go on.
TEST_F(HttpClientTest, ACompletionThatThrowsOnTheWorkerThreadIsLogged) {
    _server.Script("/ok", {.body = "fine"});
    HttpClient client(HttpClient::OnWorkerThread(), Trusting());
    LogCapture log;
    // The first URL throws in the completion after a real reply, the second is rejected in Start,
    // so both routes into Complete are covered.
    for (const std::string& url : {_server.Url("/ok"), std::string("ftp://127.0.0.1/file")}) {
        std::promise<void> ran;
        client.Send({.url = url}, [&](HttpResponse) {
            // Set before the throw, or the wait below would time out.
            ran.set_value();
            throw std::runtime_error("handler broke");
        });
        ASSERT_EQ(ran.get_future().wait_for(20s), std::future_status::ready) << url;
    }
    // The worker logs a throw before it goes on to the next transfer, so once this reply arrives
    // both log lines are there to be checked.
    std::promise<std::string> next;
    client.Send({.url = _server.Url("/ok")}, [&](HttpResponse r) { next.set_value(r.body); });
    auto body = next.get_future();
    ASSERT_EQ(body.wait_for(20s), std::future_status::ready);

    EXPECT_EQ(body.get(), "fine");
    EXPECT_TRUE(log.Contains(LogType::Exception,
                             "The completion of HTTP GET " + _server.Url("/ok") + " failed: handler broke"));
    EXPECT_TRUE(log.Contains(LogType::Exception,
                             "The completion of HTTP GET ftp://127.0.0.1/file failed: handler broke"));
}

struct Score {
    double score = 0;
    QUENDLE_JSON_FIELDS(Score, score)
};

// A caller that reads the reply as a record in its completion, as the game's backend client does:
// a number no double can hold is a failed read, and the caller gets its one answer.
TEST_F(HttpClientTest, AReplyWithANumberPastADoubleReachesTheCallerAsOneFailedRead) {
    // A double ends near 1.8e308, so 1e400 is valid JSON text that overflows on conversion.
    _server.Script("/score", {.body = R"({"score":1e400})"});
    HttpClient client(_queue, Trusting());
    std::vector<std::string> answers;
    client.Send({.url = _server.Url("/score")}, [&](HttpResponse response) {
        const auto read = RecordJson::FromText<Score>(response.body);
        answers.push_back(read ? "score" : read.Error());
    });
    // Waiting for InFlight to reach zero and then running the queue once more gives a second
    // completion the chance to show up in answers.
    ASSERT_TRUE(peers::PumpUntil(_queue, [&] { return !answers.empty() && client.InFlight() == 0; }));
    _queue.RunPending();

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].starts_with("invalid JSON: number overflow")) << answers[0];
}

}  // namespace
}  // namespace engine

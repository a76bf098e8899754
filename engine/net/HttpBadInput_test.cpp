/*
 * Feeds one HttpClient a table of broken, oversized, late and unreachable replies and checks that
 * each yields the expected HttpError. Raw TLS servers speak malformed HTTP, one started per case;
 * a scripted HTTPS server covers drops, gzip and oversized bodies; a refusing port covers failed
 * connects. The cases share the client and the main-thread queue, so a failure that damaged the
 * worker would show in the cases after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/log/LogCapture.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "tests/peers/Compression.h"
#include "tests/peers/HttpsServer.h"
#include "tests/peers/Pump.h"
#include "tests/peers/RawTlsServer.h"
#include "tests/peers/SilentServer.h"
#include "tests/peers/TestCertificates.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Every way a reply can go wrong ends in one completion with a clear error, an empty body and a
// log line; nothing hangs, crashes or allocates past the cap.
TEST(HttpBadInputTest, BadRepliesFailCleanly) {
    MainThreadQueue queue;
    peers::HttpsServer server;
    std::unique_ptr<peers::RawTlsServer> raw;
    // Replacing raw ends the previous raw server, so at most one is up, and the returned URL is
    // good only until the next call or the reset at the end of the case.
    const auto rawUrl = [&raw](std::string reply, bool hold = false) {
        raw = std::make_unique<peers::RawTlsServer>(std::move(reply), hold);
        return raw->Url("/");
    };
    server.Script("/dropped", {.contentType = "application/octet-stream",
                               .body = std::string(64 * 1024, 'd'),
                               .dropAfterBytes = 1000});
    server.Script("/corrupt-gzip", {.contentType = "application/octet-stream",
                                    .headers = {{"Content-Encoding", "gzip"}},
                                    .body = "this is not gzip at all"});
    // The 8 MiB of zeros pack far below the 1 MiB cap set later, so this trips the cap only if
    // decoded bytes are counted.
    server.Script("/gzip-bomb", {.contentType = "application/octet-stream",
                                 .headers = {{"Content-Encoding", "gzip"}},
                                 .body = peers::Gzip(std::string(8 * 1024 * 1024, '\0'))});
    server.Script("/big",
                  {.contentType = "application/octet-stream", .body = std::string(2 * 1024 * 1024, 'b')});
    server.Script("/slow", {.delay = 30s});
    const peers::SilentServer refusing(peers::SilentServer::Mode::Refusing);

    // url is a function, not a string, so a raw server starts only when its case runs.
    struct Case {
        const char* name;
        std::function<std::string()> url;
        HttpError expected;
    };
    // Two cases announce more body than they send: one sends 10 of 100 bytes and must be
    // BadResponse, the other sends 3 of 10 with hold set and must run into the timeout. ZZ is no
    // hexadecimal chunk size, and the X-Big value alone is 307,200 bytes.
    const Case cases[] = {
        {"not HTTP at all", [&] { return rawUrl("SSH-2.0-hello\r\n\r\n"); }, HttpError::BadResponse},
        {"closes without a word", [&] { return rawUrl(""); }, HttpError::BadResponse},
        {"headers cut short", [&] { return rawUrl("HTTP/1.1 200 OK\r\nContent-Ty"); },
         HttpError::BadResponse},
        {"body shorter than announced",
         [&] { return rawUrl("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly ten.."); },
         HttpError::BadResponse},
        {"broken chunked encoding",
         [&] { return rawUrl("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nZZ\r\nxx\r\n"); },
         HttpError::BadResponse},
        {"header block over libcurl's limit",
         [&] { return rawUrl("HTTP/1.1 200 OK\r\nX-Big: " + std::string(300 * 1024, 'h') + "\r\n\r\n"); },
         HttpError::TooLarge},
        {"stalls after the headers",
         [&] { return rawUrl("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", true); },
         HttpError::Timeout},
        {"server closes mid-reply", [&] { return server.Url("/dropped"); }, HttpError::BadResponse},
        {"corrupt gzip", [&] { return server.Url("/corrupt-gzip"); }, HttpError::BadResponse},
        {"gzip bomb", [&] { return server.Url("/gzip-bomb"); }, HttpError::TooLarge},
        {"announced body over the cap", [&] { return server.Url("/big"); }, HttpError::TooLarge},
        {"slow answer", [&] { return server.Url("/slow"); }, HttpError::Timeout},
        {"connection refused", [&] { return "https://127.0.0.1:" + std::to_string(refusing.Port()) + "/"; },
         HttpError::ConnectFailed},
        {"unsupported scheme", [] { return std::string("ftp://127.0.0.1/file"); }, HttpError::InvalidRequest},
        {"not a URL", [] { return std::string("http//nowhere"); }, HttpError::InvalidRequest},
    };
    HttpClientSettings settings;
    settings.caFile = peers::TestCertificates::Get().CaFile().string();
    settings.maxResponseBytes = 1024 * 1024;
    HttpClient client(queue, settings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture per case keeps an earlier case's warning from satisfying the check
        // below.
        LogCapture log;
        std::optional<HttpResponse> response;

        // The total limit of 1.5 s is shorter than the connect limit, so it is the one that ends
        // the stalled reply and the 30 s answer.
        client.Send({.url = c.url(), .connectTimeout = 5s, .totalTimeout = 1500ms},
                    [&](HttpResponse r) { response = std::move(r); });
        ASSERT_TRUE(peers::PumpUntil(queue, [&] { return response.has_value(); }));

        EXPECT_EQ(response->error, c.expected) << ToString(response->error) << ": " << response->errorMessage;
        EXPECT_FALSE(response->errorMessage.empty());
        EXPECT_TRUE(response->body.empty());
        // Several cases did send 200 OK; a failed response must not show that status.
        EXPECT_EQ(response->status, 0);
        EXPECT_TRUE(
            log.Contains(LogType::Warning, std::string("failed: ") + std::string(ToString(c.expected))));
        raw.reset();
    }
}

}  // namespace
}  // namespace engine

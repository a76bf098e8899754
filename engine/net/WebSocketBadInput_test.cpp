/*
 * Drives one client per table row against a peer that misbehaves in one particular way, and
 * expects the same ending from all rows. The peers outlive the loop, while the client, its log
 * capture and its counters are new for each row. Callbacks run while the queue is pumped, so the
 * local counters need no lock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/log/LogCapture.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/net/WebSocketClient.h"
#include "tests/peers/HttpsServer.h"
#include "tests/peers/Pump.h"
#include "tests/peers/SilentServer.h"
#include "tests/peers/TestCertificates.h"
#include "tests/peers/WebSocketServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Each failure reaches the main thread as one error, then close(1006), and a log line; the client
// ends Closed and nothing hangs or crashes.
TEST(WebSocketBadInputTest, FailuresEndInErrorThenAbnormalClose) {
    const auto& certificates = peers::TestCertificates::Get();
    peers::WebSocketServer server;
    peers::WebSocketServer unknownCa(certificates.UnknownCa());
    peers::WebSocketServer wrongHost(certificates.WrongHost());
    peers::HttpsServer plainHttps;
    plainHttps.Script("/chat", {.status = 200, .body = "just a web page"});
    peers::SilentServer silent;
    const peers::SilentServer refusing(peers::SilentServer::Mode::Refusing);

    struct Case {
        const char* name;
        std::string url;
        // Run once the connection is open; null for failures before that.
        std::function<void()> afterOpen;
        // Looked for in both the error message and the captured warning, so the two have to agree
        // on the cause.
        std::string errorFragment;
        // Stays 0 for failures that carry no HTTP reply.
        int httpStatus = 0;
    };
    // The garbage string states its length, 11, because a plain literal would end at its first
    // zero byte.
    const Case cases[] = {
        {"garbage frames", server.Url("/chat"),
         [&] { server.SendRaw(std::string("\xff\x7f\x00\x00garbage", 11)); }, "read failed"},
        {"message over the cap", server.Url("/chat"),
         [&] {
             server.Send({true, std::string(4096, 'm')});
         },
         "read failed"},
        {"unknown CA", unknownCa.Url("/chat"), nullptr, "TLS handshake failed"},
        {"certificate for another host", wrongHost.Url("/chat"), nullptr, "TLS handshake failed"},
        {"plain web server", "wss://127.0.0.1:" + std::to_string(plainHttps.Port()) + "/chat", nullptr,
         "WebSocket handshake failed", 200},
        {"silent server", "wss://127.0.0.1:" + std::to_string(silent.Port()) + "/", nullptr,
         "TLS handshake failed"},
        {"connection refused", "wss://127.0.0.1:" + std::to_string(refusing.Port()) + "/", nullptr,
         "cannot connect"},
        {"not a WebSocket URL", "https://127.0.0.1/chat", nullptr, "not a ws:// or wss:// URL"},
    };
    MainThreadQueue queue;
    WebSocketSettings settings;
    settings.caFile = certificates.CaFile().string();
    // Far below the 4096 bytes sent by the row over the cap, so that read fails.
    settings.maxMessageBytes = 1024;
    // Keeps the silent server row short: the TLS handshake gives up after half a second.
    settings.handshakeTimeout = 500ms;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created per row, so a warning from an earlier row cannot satisfy the check below.
        LogCapture log;
        WebSocketClient client(queue, settings);
        int opens = 0;
        std::vector<WebSocketError> errors;
        std::optional<std::uint16_t> closeCode;
        client.SetOnOpen([&] { ++opens; });
        client.SetOnError([&](const WebSocketError& error) { errors.push_back(error); });
        client.SetOnClose([&](std::uint16_t code, const std::string&) {
            // A second close callback for the same connection would fail here.
            EXPECT_FALSE(closeCode.has_value());
            closeCode = code;
        });

        // The result is not checked, since it is false for the URL that does not parse and true
        // for the rest; the callbacks are the same either way.
        client.Connect(c.url);
        if (c.afterOpen) {
            // Also stops on a close, so a connection that fails before opening is reported by the
            // next assertion instead of by a timeout.
            ASSERT_TRUE(peers::PumpUntil(queue, [&] { return opens == 1 || closeCode; }));
            ASSERT_EQ(opens, 1);
            c.afterOpen();
        }
        ASSERT_TRUE(peers::PumpUntil(queue, [&] { return closeCode.has_value(); }));

        // Must be an ASSERT, because the lines below index the first error.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].message.find(c.errorFragment), std::string::npos) << errors[0].message;
        EXPECT_EQ(errors[0].httpStatus, c.httpStatus);
        EXPECT_EQ(*closeCode, WebSocketAbnormalClosure);
        EXPECT_EQ(client.State(), WebSocketState::Closed);
        EXPECT_TRUE(log.Contains(LogType::Warning, c.errorFragment));
    }
}

}  // namespace
}  // namespace engine

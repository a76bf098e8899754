/*
 * Checks the socket component against a real loopback server, once over TLS and once over plain
 * TCP. The fixture owns the server and records opened senders and received texts through the
 * component's events. Since the component connects and delivers only as frames run, tests add a
 * socket, step the engine in real time until a condition holds, and then compare what the
 * component reports with what the server saw. The URL and close-code helpers are tested alone,
 * without an engine.
 */
#include "web3/EngineAsyncWebSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/log/LogCapture.h"
#include "engine/main_thread/MainThread.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/services/testing/EngineHarness.h"
#include "tests/peers/TestCertificates.h"
#include "tests/peers/WebSocketServer.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

using peers::WebSocketServer;

// The rows cover both schemes, repeats of the scheme word in path and query, and addresses that
// begin with neither http nor https, which must come back unchanged even when the word appears
// later.
TEST(OmnaraWebSocketUrlTest, AnHttpBridgeAddressBecomesAWebSocketOne) {
    const struct {
        const char* given;
        const char* used;
    } cases[] = {
        {"https://bridge.example/ws?x=1", "wss://bridge.example/ws?x=1"},
        {"http://bridge.example:8080/", "ws://bridge.example:8080/"},
        {"https://bridge.example/https/next?to=https", "wss://bridge.example/wss/next?to=wss"},
        {"http://bridge.example/http/httpx", "ws://bridge.example/ws/wsx"},
        {"wss://bridge.example/https", "wss://bridge.example/https"},
        {"ws://bridge.example/", "ws://bridge.example/"},
        {"ftp://bridge.example/http", "ftp://bridge.example/http"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EngineAsyncWebSocket::WebSocketUrl(c.given), c.used) << c.given;
    }
    // Two known codes and one that the switch does not list, which falls to its default.
    EXPECT_EQ(EngineAsyncWebSocket::CloseCodeName(1000), "Normal");
    EXPECT_EQ(EngineAsyncWebSocket::CloseCodeName(1015), "TlsHandshakeFailure");
    EXPECT_EQ(EngineAsyncWebSocket::CloseCodeName(4000), "Undefined");
}

// The component on a headless engine against a loopback bridge, over TLS or plain TCP.
class OmnaraWebSocketTest : public ::testing::TestWithParam<WebSocketServer::Scheme>,
                            public engine::EngineHarness {
protected:
    // Verbose logging must be on because the tests look for the "OnClose" line, which goes through
    // OvoLogger. Echoing makes the server return each frame, so one send exercises both
    // directions.
    OmnaraWebSocketTest() : server(GetParam()) {
        OvoLogger::EnableVerboseLogging();
        server.EchoFrames(true);
    }

    bool OverTls() const { return GetParam() == WebSocketServer::Scheme::Wss; }

    // The bridge address as the wallet-connect client gives it: http(s), with the scheme word
    // again in its query.
    std::string BridgeAddress() const {
        // The server's address starts with ws or wss; everything from the first colon on is kept
        // and an http(s) scheme is put in front, so that Start has something to rewrite.
        const std::string ws = server.Url("/bridge?via=" + std::string(OverTls() ? "https" : "http"));
        return (OverTls() ? "https" : "http") + ws.substr(ws.find(':'));
    }

    // The fields and listeners are set right after the component is added and before any frame,
    // because Start reads url and settings on the first one. The test certificates' CA file is
    // needed for the TLS variant to accept the server.
    EngineAsyncWebSocket& AddSocket() {
        engine::GameObject& object = engine.GetWorld().CreateObject("WalletConnect");
        auto& socket = object.AddComponent<EngineAsyncWebSocket>();
        socket.url = BridgeAddress();
        socket.settings.caFile = peers::TestCertificates::Get().CaFile().string();
        socket.OpenReceived.Add([this](EngineAsyncWebSocket& sender) { opened.push_back(&sender); });
        socket.MessageReceived.Add([this](const std::vector<std::uint8_t>& bytes) {
            EXPECT_TRUE(engine::MainThread::IsCurrent());
            received.emplace_back(bytes.begin(), bytes.end());
        });
        return socket;
    }

    // Frames in real time, for the loopback I/O, until the condition holds.
    bool StepUntil(const std::function<bool()>& done) {
        // Ten seconds is only the limit for a failing run; the loop ends as soon as the condition
        // holds.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            engine.Step();
            // The short sleep gives the network I/O real time to progress between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    EngineAsyncWebSocket& OpenSocket() {
        EngineAsyncWebSocket& socket = AddSocket();
        EXPECT_TRUE(StepUntil([&] { return !opened.empty(); }));
        return socket;
    }

    WebSocketServer server;
    engine::LogCapture log;
    std::vector<EngineAsyncWebSocket*> opened;
    std::vector<std::string> received;
};

TEST_P(OmnaraWebSocketTest, ItConnectsOnItsFirstFrameAndCarriesJsonTextFrames) {
    EngineAsyncWebSocket& socket = AddSocket();
    // Fifty milliseconds without a frame would be enough for a loopback connection to show up at
    // the server if adding the component already started one.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(server.UpgradeTargets().empty()) << "nothing connects before the first frame";
    ASSERT_TRUE(StepUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<EngineAsyncWebSocket*>{&socket});
    // The word in the query changes along with the scheme, both in the stored URL and in the
    // target the server received.
    EXPECT_EQ(socket.url, server.Url(std::string("/bridge?via=") + (OverTls() ? "wss" : "ws")));
    EXPECT_EQ(server.UpgradeTargets(),
              std::vector<std::string>{std::string("/bridge?via=") + (OverTls() ? "wss" : "ws")});

    const engine::JsonValue message = {{"topic", "7f3c"}, {"type", "sub"}, {"payload", ""}, {"silent", true}};
    const engine::AsyncOperation sent = socket.SendMessage(message);
    // The operation is done as soon as the call returns, with no frame in between; arrival at the
    // server is waited for separately.
    EXPECT_TRUE(sent.IsDone() && sent.Succeeded()) << sent.Error();
    ASSERT_TRUE(server.WaitForFrames(1));
    EXPECT_EQ(server.Frames()[0],
              (peers::WebSocketFrame{.binary = false, .data = engine::Json::Dump(message)}));
    ASSERT_TRUE(StepUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received, std::vector<std::string>{engine::Json::Dump(message)});
    // Five more frames would deliver the message again if Update left it in the queue.
    for (int frame = 0; frame < 5; ++frame) {
        engine.Step();
    }
    EXPECT_EQ(received.size(), 1u) << "each message is handed over once";

    const engine::AsyncOperation closed = socket.Close();
    // No frame has run since Close, so the closing handshake cannot have been reported yet.
    EXPECT_FALSE(closed.IsDone());
    ASSERT_TRUE(StepUntil([&] { return closed.IsDone(); }));
    EXPECT_TRUE(closed.Succeeded());
    EXPECT_EQ(server.ClientCloseCode(), 1000);
    EXPECT_TRUE(log.Contains("OnClose Normal"));
    // The client object still exists after the close, so this goes through SendText's refusal and
    // not the missing-client case.
    EXPECT_FALSE(socket.SendMessage(message).Succeeded()) << "nothing is sent once closed";
    EXPECT_EQ(opened.size(), 1u);
}

TEST_P(OmnaraWebSocketTest, MessagesThatArriveOnceItIsNoLongerOpenAreNotHandedOver) {
    EngineAsyncWebSocket& socket = OpenSocket();
    server.Send({.binary = false, .data = "late"});
    // Run the client's callbacks without a frame, so the message is held, not handed over.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < end) {
        engine.MainThread().RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // From this call on the state is no longer open, so Update returns before it takes the held
    // message, and the frames that finish the close deliver nothing.
    const engine::AsyncOperation closed = socket.Close();
    ASSERT_TRUE(StepUntil([&] { return closed.IsDone(); }));
    EXPECT_TRUE(received.empty());
}

TEST_P(OmnaraWebSocketTest, DestroyingAnOpenSocketClosesTheConnection) {
    EngineAsyncWebSocket& socket = OpenSocket();
    engine.GetWorld().Destroy(socket.GetGameObject());
    engine.Step();
    // The component is gone by now; the close code reaches the server because the frame hook keeps
    // the client alive.
    ASSERT_TRUE(StepUntil([&] { return server.ClientCloseCode().has_value(); }));
    EXPECT_EQ(server.ClientCloseCode(), 1000);
}

TEST_P(OmnaraWebSocketTest, AnAttemptStillConnectingIsNotClosedOnDestroyAndCancelAbandonsIt) {
    // With upgrades stalled the server sees the request but does not answer, which holds each
    // client in the connecting state.
    server.StallUpgrades();
    EngineAsyncWebSocket& first = AddSocket();
    ASSERT_TRUE(StepUntil([&] { return server.UpgradeTargets().size() == 1; }));
    EXPECT_EQ(first.State(), engine::WebSocketState::Connecting);
    // OnDestroy does nothing for a client that is not open, so no close frame is sent; the final
    // checks on the server and the log confirm it.
    engine.GetWorld().Destroy(first.GetGameObject());
    engine.Step();

    EngineAsyncWebSocket& second = AddSocket();
    ASSERT_TRUE(StepUntil([&] { return server.UpgradeTargets().size() == 2; }));
    second.CancelConnection();
    EXPECT_EQ(second.State(), engine::WebSocketState::Closed);
    // After the cancel there is nothing left to wait for, so Close completes within the call.
    const engine::AsyncOperation closed = second.Close();
    EXPECT_TRUE(closed.IsDone());
    EXPECT_FALSE(second.SendMessage(engine::JsonValue::object()).Succeeded());
    // Twenty frames give a stray open or close event the chance to appear before the checks for
    // their absence.
    for (int frame = 0; frame < 20; ++frame) {
        engine.Step();
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(server.ClientCloseCode().has_value());
    EXPECT_FALSE(log.Contains("OnClose"));
}

TEST_P(OmnaraWebSocketTest, AnUnreachableBridgeIsLoggedAndNeverOpens) {
    EngineAsyncWebSocket& socket = AddSocket();
    // Replacing the address works because Start has not run yet. Port 1 on the loopback address is
    // expected to have no listener, so the connection attempt fails.
    socket.url = OverTls() ? "https://127.0.0.1:1/bridge" : "http://127.0.0.1:1/bridge";
    ASSERT_TRUE(StepUntil([&] { return log.Contains("OnClose Abnormal"); }));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "OnError "));
    EXPECT_TRUE(opened.empty());
}

// Runs every TEST_P above once per scheme; the last argument gives the runs readable suffixes, Wss
// and Ws, in place of index numbers.
INSTANTIATE_TEST_SUITE_P(TlsAndPlain, OmnaraWebSocketTest,
                         ::testing::Values(WebSocketServer::Scheme::Wss, WebSocketServer::Scheme::Ws),
                         [](const auto& tested) {
                             return tested.param == WebSocketServer::Scheme::Wss ? "Wss" : "Ws";
                         });

}  // namespace
}  // namespace omnara

/*
 * Exercises the client end to end against local servers, with the test's own thread acting as the
 * main thread. Callbacks are recorded into an Events value while the queue is pumped, and tests
 * assert on that record afterwards. State changes show only after pumping, apart from those made
 * directly by Connect, Close and CancelConnection. Tests that need a second client attach it to an
 * Events of its own on the same queue.
 */
#include "engine/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "tests/peers/Pump.h"
#include "tests/peers/SilentServer.h"
#include "tests/peers/TestCertificates.h"
#include "tests/peers/WebSocketServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Everything the client told the main thread, in order.
struct Events {
    int opens = 0;
    std::vector<WebSocketMessage> messages;
    std::vector<WebSocketError> errors;
    // Holds the latest close; the counter below shows whether there was more than one.
    std::optional<std::pair<std::uint16_t, std::string>> close;
    int closes = 0;
    // Once set it stays set, so a single callback on the wrong thread is enough to fail a test
    // that checks it.
    bool offMainThread = false;
};

// The queue is declared before the client, which keeps a reference to it and so must be destroyed
// first.
class WebSocketClientTest : public ::testing::Test {
protected:
    // Attached in the body, when _events, declared after the client, has been constructed.
    WebSocketClientTest() : _client(_queue, Settings()) { Attach(_client, _events); }

    static WebSocketSettings Settings() {
        WebSocketSettings settings;
        // Makes the client trust the certificate authority of the test servers.
        settings.caFile = peers::TestCertificates::Get().CaFile().string();
        return settings;
    }

    static void Attach(WebSocketClient& client, Events& events) {
        // Taken on the thread that attaches, which is the one that later pumps the queue.
        const auto mainThread = std::this_thread::get_id();
        const auto check = [&events, mainThread] {
            events.offMainThread |= std::this_thread::get_id() != mainThread;
        };
        client.SetOnOpen([&events, check] {
            check();
            ++events.opens;
        });
        client.SetOnMessage([&events, check](const WebSocketMessage& message) {
            check();
            events.messages.push_back(message);
        });
        client.SetOnError([&events, check](const WebSocketError& error) {
            check();
            events.errors.push_back(error);
        });
        client.SetOnClose([&events, check](std::uint16_t code, const std::string& reason) {
            check();
            ++events.closes;
            events.close = {code, reason};
        });
    }

    // Returns false if the condition does not hold within 20 seconds, so a hang becomes a failed
    // assertion.
    bool Pump(const std::function<bool()>& done) { return peers::PumpUntil(_queue, done, 20s); }

    void Open(const std::string& target = "/chat") {
        ASSERT_TRUE(_client.Connect(_server.Url(target)));
        // Holds even if the server has already answered, since Open is set by an action that waits
        // in the queue.
        EXPECT_EQ(_client.State(), WebSocketState::Connecting);
        // A close also ends the wait, so a failed attempt shows up at once in the state check
        // below.
        ASSERT_TRUE(Pump([&] { return _events.opens == 1 || _events.closes > 0; }));
        ASSERT_EQ(_client.State(), WebSocketState::Open);
    }

    MainThreadQueue _queue;
    peers::WebSocketServer _server;
    WebSocketClient _client;
    Events _events;
};

TEST_F(WebSocketClientTest, TextAndBinaryFramesRoundTrip) {
    _server.EchoFrames(true);
    Open("/chat?room=7&token=a%20b");
    // The explicit length of 4 keeps the leading zero byte, which would otherwise make the string
    // empty.
    const std::string binary("\0\x01\xfe\xff", 4);

    EXPECT_TRUE(_client.SendText("héllo"));
    EXPECT_TRUE(_client.SendBinary(binary));
    ASSERT_TRUE(Pump([&] { return _events.messages.size() == 2; }));

    // The target reaches the server as written, with %20 still escaped.
    EXPECT_EQ(_server.UpgradeTargets(), std::vector<std::string>{"/chat?room=7&token=a%20b"});
    const std::vector<peers::WebSocketFrame> sent = {{false, "héllo"}, {true, binary}};
    EXPECT_EQ(_server.Frames(), sent);
    EXPECT_FALSE(_events.messages[0].binary);
    EXPECT_EQ(_events.messages[0].data, "héllo");
    EXPECT_TRUE(_events.messages[1].binary);
    EXPECT_EQ(_events.messages[1].data, binary);

    _client.Close(WebSocketNormalClosure, "bye");
    // Closing is set by the call itself; Closed has to wait for the server's answer and the pump.
    EXPECT_EQ(_client.State(), WebSocketState::Closing);
    ASSERT_TRUE(Pump([&] { return _events.closes == 1; }));
    // The code is the one in the server's answering close frame.
    EXPECT_EQ(_events.close->first, WebSocketNormalClosure);
    EXPECT_EQ(_client.State(), WebSocketState::Closed);
    // Waits until the server has seen the close before its recorded code is read.
    EXPECT_TRUE(_server.WaitForClientClose());
    EXPECT_EQ(_server.ClientCloseCode(), WebSocketNormalClosure);
    EXPECT_TRUE(_events.errors.empty());
    EXPECT_FALSE(_events.offMainThread);
    EXPECT_FALSE(_client.SendText("too late"));
}

TEST_F(WebSocketClientTest, ServerInitiatedCloseCarriesItsCode) {
    Open();
    // Sent just before the close, so the message must be delivered ahead of it and not lost.
    _server.Send({false, "welcome"});
    _server.Close(4001, "kicked");

    ASSERT_TRUE(Pump([&] { return _events.closes == 1; }));

    ASSERT_EQ(_events.messages.size(), 1u);
    EXPECT_EQ(_events.messages[0].data, "welcome");
    EXPECT_EQ(_events.close->first, 4001);
    EXPECT_EQ(_events.close->second, "kicked");
    EXPECT_TRUE(_events.errors.empty());
    EXPECT_EQ(_client.State(), WebSocketState::Closed);
}

// Many servers end the connection once the close frames are exchanged, without TLS's own close.
TEST_F(WebSocketClientTest, AHangUpAfterTheClosingHandshakeIsAnOrderlyClose) {
    _server.HangUpWithoutTlsClose();
    // The two directions end in different places: a close by the server is noticed by the pending
    // read, one by the client by its own close operation. Both must treat the hang-up as orderly.
    for (const bool serverCloses : {true, false}) {
        Events events;
        WebSocketClient client(_queue, Settings());
        Attach(client, events);
        ASSERT_TRUE(client.Connect(_server.Url("/chat")));
        ASSERT_TRUE(Pump([&] { return events.opens == 1 || events.closes > 0; }));
        if (serverCloses) {
            _server.Close(4001, "kicked");
        } else {
            client.Close(WebSocketNormalClosure, "bye");
        }
        ASSERT_TRUE(Pump([&] { return events.closes == 1; }));
        EXPECT_TRUE(events.errors.empty()) << "server closes: " << serverCloses << ", "
                                           << (events.errors.empty() ? "" : events.errors[0].message);
        // When the client closes, the code comes back in the server's answer.
        EXPECT_EQ(events.close->first, serverCloses ? 4001 : WebSocketNormalClosure);
        EXPECT_EQ(client.State(), WebSocketState::Closed);
    }
}

// 124 bytes of two-byte characters: the 123-byte cap of a close reason falls inside one.
TEST_F(WebSocketClientTest, OverlongCloseReasonIsCutBetweenCharacters) {
    Open();
    std::string reason;
    // 62 times 2 bytes is 124. Byte 123 is the second half of the last character, so the cut moves
    // back to 122 bytes, which is 61 whole characters.
    for (int i = 0; i < 62; ++i) {
        reason += "é";
    }

    _client.Close(WebSocketNormalClosure, reason);
    ASSERT_TRUE(Pump([&] { return _events.closes == 1; }));

    EXPECT_TRUE(_server.WaitForClientClose());
    // A reason cut inside a character would have made the server fail the connection instead of
    // recording the normal code.
    EXPECT_EQ(_server.ClientCloseCode(), WebSocketNormalClosure);
    EXPECT_EQ(_events.close->first, WebSocketNormalClosure);
    EXPECT_TRUE(_events.errors.empty());
}

TEST_F(WebSocketClientTest, RefusedHandshakeReportsTheReplyStatusAndBody) {
    _server.RefuseUpgrades(403, "no entry");
    // Must exist before connecting, because the warning is logged when the failure happens and not
    // when the queue is pumped.
    LogCapture log;

    // True because the URL is valid; the refusal arrives later as an error.
    ASSERT_TRUE(_client.Connect(_server.Url("/chat")));
    ASSERT_TRUE(Pump([&] { return _events.closes == 1; }));

    ASSERT_EQ(_events.errors.size(), 1u);
    EXPECT_EQ(_events.errors[0].httpStatus, 403);
    EXPECT_EQ(_events.errors[0].httpReason, "Forbidden");
    EXPECT_EQ(_events.errors[0].httpBody, "no entry");
    EXPECT_EQ(_events.close->first, WebSocketAbnormalClosure);
    EXPECT_EQ(_events.opens, 0);
    EXPECT_EQ(_client.State(), WebSocketState::Closed);
    EXPECT_TRUE(log.Contains(LogType::Warning, "(HTTP 403 Forbidden)"));
}

TEST_F(WebSocketClientTest, CancelConnectionSilencesTheAttempt) {
    _server.StallUpgrades();
    ASSERT_TRUE(_client.Connect(_server.Url("/stalled")));
    // Makes sure the cancel lands in the middle of the WebSocket handshake, after TCP and TLS are
    // up.
    ASSERT_TRUE(_server.WaitForUpgradeRequests(1));

    _client.CancelConnection();
    // No pumping is needed: CancelConnection sets the state itself.
    EXPECT_EQ(_client.State(), WebSocketState::Closed);

    // A second connection to a working server runs to its end; nothing of the first shows up.
    peers::WebSocketServer working;
    ASSERT_TRUE(_client.Connect(working.Url("/chat")));
    ASSERT_TRUE(Pump([&] { return _events.opens == 1; }));
    _client.Close();
    ASSERT_TRUE(Pump([&] { return _events.closes == 1; }));
    // The same client and record served both attempts, so an error from the cancelled one would
    // show up here.
    EXPECT_TRUE(_events.errors.empty());
    EXPECT_EQ(_events.close->first, WebSocketNormalClosure);
}

TEST_F(WebSocketClientTest, DestroyedClientDeliversNothingMore) {
    Open();
    Events later;
    {
        WebSocketClient doomed(_queue, Settings());
        Attach(doomed, later);
        ASSERT_TRUE(doomed.Connect(_server.Url("/other")));
        // The fixture's own connection made the first request, so the second is the doomed
        // client's.
        ASSERT_TRUE(_server.WaitForUpgradeRequests(2));
    }
    // Runs whatever the doomed client had queued before it was destroyed; each such action finds
    // its weak reference expired.
    _queue.RunPending();
    EXPECT_EQ(later.opens + later.closes + static_cast<int>(later.errors.size()), 0);
}

}  // namespace
}  // namespace engine

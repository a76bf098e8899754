/*
 * Plays both the bridge and the wallet against one WalletConnectClient in an engine world. The
 * client's outgoing text lands in the fixture's Bridge, and the link it hands out is parsed into
 * uri, whose key opens the client's sealed request and seals the wallet's replies. Prepare
 * therefore has to run before Sealed, Approval or anything else that uses uri or clientId. Events
 * are noted in heard as text, so a test can check what was raised and in which order once a frame
 * step has run the late update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/wallet_connect/WalletConnectClient.h"
#include "device/wallet_connect/WalletFrames.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/crypto/Hex.h"
#include "engine/json/Json.h"
#include "engine/services/testing/EngineHarness.h"

namespace device {
namespace {

constexpr const char* Account = "0x00000000000000000000000000000000000c0ffe";

// The bridge as the client sees it: what it sent, and the test's word for what arrives.
struct Bridge {
    std::string url;
    std::function<void()> opened;
    std::function<void(const std::string&)> received;
    std::vector<std::string> sent;
    bool closed = false;
};

// The client owns its transport through a unique_ptr, so this one writes everything to a Bridge
// held by the fixture, where the tests can read it.
class TestTransport final : public BridgeTransport {
public:
    explicit TestTransport(Bridge& bridge) : _bridge(bridge) {}
    void Open(const std::string& url, std::function<void()> opened,
              std::function<void(const std::string&)> received) override {
        // Only stores the callbacks: the connection counts as open when Prepare calls opened, not
        // inside Open.
        _bridge.url = url;
        _bridge.opened = std::move(opened);
        _bridge.received = std::move(received);
    }
    bool Send(const std::string& text) override {
        _bridge.sent.push_back(text);
        return true;
    }
    void Close() override { _bridge.closed = true; }

private:
    Bridge& _bridge;
};

class WalletConnectTest : public ::testing::Test, public engine::EngineHarness {
protected:
    WalletConnectTest() {
        engine::GameObject& object = engine.GetWorld().CreateObject("WalletConnect");
        client = &object.AddComponent<WalletConnectClient>();
        WalletConnectOptions options;
        options.bridgeUrl = "https://bridge.test";
        options.peerName = "Quendle";
        options.transport = [this](engine::GameObject&) { return std::make_unique<TestTransport>(bridge); };
        options.openWalletApp = [this](const std::string& text) { uri = WalletUri::Parse(text); };
        client->Configure(std::move(options));
        // WalletPrepared is static and outlives the fixture while the listener captures this, so
        // its token is kept for the destructor to remove.
        listeners.push_back(WalletConnectClient::WalletPrepared.Add([this] { heard.push_back("prepared"); }));
        client->Session().OnSessionConnect.Add([this](const WalletConnectClient&,
                                                      const WalletConnectSession& session) {
            // front needs at least one account, which the answer built by Approval supplies.
            heard.push_back("connect " + session.Accounts().front() + " " +
                            std::to_string(session.ChainId()) + " " + std::to_string(session.NetworkId()));
        });
        client->Session().OnSessionDisconnect.Add(
            [this](const WalletConnectClient&) { heard.push_back("disconnect"); });
    }
    ~WalletConnectTest() override {
        for (const auto& token : listeners) {
            WalletConnectClient::WalletPrepared.Remove(token);
        }
    }

    // The client started, its request taken from the handshake topic: the request's id.
    long long Prepare() {
        client->Initialize();
        bridge.opened();
        // The step gives the client a late update, in which the prepared event is raised, before
        // the link is asked for.
        engine.StepFrames(1);
        client->OpenDeepLink();
        EXPECT_TRUE(uri.has_value());
        // Frame 0 is the subscription and frame 1 the published session request. The key that
        // opens it comes from the link, so OpenDeepLink has to come first.
        const auto request = WalletFrames::Read(bridge.sent.at(1));
        FrameDrop drop = FrameDrop::None;
        const auto message = WalletFrames::Unseal(request->payload, uri->key, drop);
        EXPECT_TRUE(message.has_value());
        clientId = (*message)["params"][0]["peerId"].get<std::string>();
        return (*message)["id"].get<long long>();
    }
    std::string Sealed(const std::string& topic, const engine::JsonValue& message) const {
        return WalletFrames::Publication(topic, *WalletFrames::Seal(message, uri->key));
    }
    // The wallet's consent, sealed and addressed to the client's own topic. Its peer id,
    // wallet-topic, is where the client later publishes its disconnect notice.
    std::string Approval(long long id, int chainId = 137) const {
        SessionAnswer answer{true, {Account}, chainId, 1, "wallet-topic"};
        return Sealed(clientId, WalletFrames::Result(id, WalletFrames::SessionParams(answer)));
    }
    // Calls Receive directly because it returns the FrameDrop, which the void received callback
    // cannot, then steps a frame so that events left due by the delivery reach heard.
    FrameDrop Deliver(const std::string& text) {
        const FrameDrop drop = client->Receive(text);
        engine.StepFrames(1);
        return drop;
    }

    Bridge bridge;
    WalletConnectClient* client = nullptr;
    std::optional<WalletUri> uri;
    std::string clientId;
    std::vector<std::string> heard;
    std::vector<engine::EventToken> listeners;
};

TEST_F(WalletConnectTest, StartsOnItsTopicWithASealedRequestOnAFreshHandshakeTopic) {
    const long long id = Prepare();
    EXPECT_EQ(bridge.url, "https://bridge.test");
    ASSERT_EQ(bridge.sent.size(), 2U);
    const auto subscription = WalletFrames::Read(bridge.sent[0]);
    EXPECT_EQ(subscription->type, "sub");
    EXPECT_EQ(subscription->topic, clientId);
    const auto request = WalletFrames::Read(bridge.sent[1]);
    EXPECT_EQ(request->type, "pub");
    EXPECT_EQ(request->topic, uri->handshakeTopic);
    EXPECT_NE(request->topic, clientId);
    EXPECT_EQ(uri->bridge, "https://bridge.test");
    EXPECT_EQ(uri->key.size(), 32U);
    // Sealed: neither the request's method nor the game's name shows in the frame.
    EXPECT_EQ(bridge.sent[1].find(WalletFrames::SessionRequest), std::string::npos);
    EXPECT_EQ(bridge.sent[1].find("Quendle"), std::string::npos);
    EXPECT_GT(id, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"prepared"}));
    EXPECT_EQ(WalletUri::Parse(uri->ToText())->key, uri->key);
}

TEST_F(WalletConnectTest, DropsWhatIsNotAnAnswerToItsRequestAndTakesTheAnswer) {
    const long long id = Prepare();
    std::string badMac = Approval(id);
    {
        // The payload is JSON text inside a JSON frame, so it is parsed and dumped separately from
        // the frame around it.
        auto frame = engine::Json::Parse(badMac).Value();
        auto payload = engine::Json::Parse(frame["payload"].get<std::string>()).Value();
        std::string mac = payload["hmac"].get<std::string>();
        // Swaps one hex digit for a different one, 'a' to '0' or '0' to '1', so the text still
        // decodes and it is the HMAC comparison that fails.
        mac[0] = mac[0] == '0' ? '1' : '0';
        payload["hmac"] = mac;
        frame["payload"] = engine::Json::Dump(payload);
        badMac = engine::Json::Dump(frame);
    }
    // Each row is wrong in one respect, so the expected drop names the check that caught it. In
    // the foreign topic row the two Approval calls use different IVs but give frames of equal
    // length, so the offset found in one fits the other.
    const struct {
        const char* what;
        std::string frame;
        FrameDrop drop;
    } dropped[] = {
        {"not JSON", "{\"topic\": " + clientId, FrameDrop::NotJson},
        {"no frame", R"({"topic": 7})", FrameDrop::NotJson},
        {"payload not JSON", WalletFrames::Publication(clientId, "not json " + std::string(Account)),
         FrameDrop::NotJson},
        {"foreign topic", Approval(id).replace(Approval(id).find(clientId), clientId.size(), "someone-else"),
         FrameDrop::ForeignTopic},
        {"bad HMAC", badMac, FrameDrop::BadHmac},
        {"another request's answer", Approval(id + 1), FrameDrop::NoPendingRequest},
        {"an update before any session",
         Sealed(clientId, WalletFrames::Request(5, WalletFrames::SessionUpdate,
                                                engine::JsonValue::array({WalletFrames::SessionParams({})}))),
         FrameDrop::NoPendingRequest},
    };
    for (const auto& c : dropped) {
        EXPECT_EQ(Deliver(c.frame), c.drop) << c.what;
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"prepared"}));
    EXPECT_FALSE(log.Contains(Account));
    EXPECT_FALSE(log.Contains(clientId));
    EXPECT_FALSE(log.Contains(engine::Hex::Encode(uri->key)));
    // One line for each of the seven rows, so a frame that is dropped silently or logged twice
    // fails here.
    EXPECT_EQ(log.Count("[WalletConnect] dropped a bridge frame"), 7);

    // The right answer is still taken after seven drops, so none of them used up the pending
    // request.
    EXPECT_EQ(Deliver(Approval(id, 1)), FrameDrop::None);
    EXPECT_EQ(heard.back(), std::string("connect ") + Account + " 1 1");
    EXPECT_TRUE(client->Session().Connected());
    // Answered once: the same answer again answers nothing pending.
    EXPECT_EQ(Deliver(Approval(id)), FrameDrop::NoPendingRequest);
}

TEST_F(WalletConnectTest, ARefusalEndsThePendingSession) {
    const long long id = Prepare();
    // Carries the pending id, so it counts as an answer and not as a drop, and disconnect is
    // raised although no connect came before it.
    EXPECT_EQ(Deliver(Sealed(clientId, WalletFrames::Failure(id, -32000, "Session Rejected"))),
              FrameDrop::None);
    EXPECT_EQ(heard, (std::vector<std::string>{"prepared", "disconnect"}));
    EXPECT_FALSE(client->Session().Connected());
}

TEST_F(WalletConnectTest, TheWalletsUpdatesOfALiveSession) {
    // Prepare runs first, as the innermost argument, and sets the clientId and uri that Approval
    // needs.
    ASSERT_EQ(Deliver(Approval(Prepare())), FrameDrop::None);
    const auto update = [&](const SessionAnswer& answer) {
        return Sealed(clientId,
                      WalletFrames::Request(9, WalletFrames::SessionUpdate,
                                            engine::JsonValue::array({WalletFrames::SessionParams(answer)})));
    };
    EXPECT_EQ(Deliver(update({true, {Account}, 1, 1, "wallet-topic"})), FrameDrop::None);
    EXPECT_EQ(client->Session().ChainId(), 1);
    // The update moved the session from chain 137 to 1 without a second connect event: the last
    // one heard is still the approval's.
    EXPECT_EQ(heard.back(), std::string("connect ") + Account + " 137 1");
    // A default SessionAnswer has approved false, which makes this update the wallet's end of the
    // session.
    EXPECT_EQ(Deliver(update({})), FrameDrop::None);
    EXPECT_EQ(heard.back(), "disconnect");
    EXPECT_FALSE(client->Session().Connected());
}

TEST_F(WalletConnectTest, DisconnectTellsTheWalletAndEndsTheSession) {
    ASSERT_EQ(Deliver(Approval(Prepare())), FrameDrop::None);
    const std::size_t sentBefore = bridge.sent.size();
    client->Disconnect();
    engine.StepFrames(1);
    EXPECT_EQ(heard.back(), "disconnect");
    ASSERT_EQ(bridge.sent.size(), sentBefore + 1);
    const auto notice = WalletFrames::Read(bridge.sent.back());
    // The notice goes to the peer id from the wallet's approval, not to the handshake topic, and
    // is sealed under the same key.
    EXPECT_EQ(notice->topic, "wallet-topic");
    FrameDrop drop = FrameDrop::None;
    const auto message = WalletFrames::Unseal(notice->payload, uri->key, drop);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ((*message)["method"], WalletFrames::SessionUpdate);
    EXPECT_EQ((*message)["params"][0]["approved"], false);
    EXPECT_FALSE(client->Session().Connected());
}

TEST_F(WalletConnectTest, AClosedClientRaisesNothingMore) {
    const long long id = Prepare();
    // Receive is called without Deliver's frame step, so the connect event is still due when Close
    // runs. The two steps afterwards would raise it if Close left it standing.
    client->Receive(Approval(id));
    client->Close();
    engine.StepFrames(2);
    EXPECT_TRUE(bridge.closed);
    EXPECT_EQ(heard, (std::vector<std::string>{"prepared"}));
}

}  // namespace
}  // namespace device

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/Bytes.h"
#include "engine/json/JsonValue.h"

namespace device {

// One frame of the wallet bridge: a publication to a topic, or a subscription to one. The
// payload of a publication is the sealed JSON-RPC message as text.
struct BridgeFrame {
    std::string topic;
    std::string type;
    std::string payload;
};

// Why a frame from the bridge is not taken. The names say what was wrong, never what it held.
enum class FrameDrop { None, NotJson, ForeignTopic, BadHmac, NotDecrypted, NoPendingRequest };

// The connect request a wallet app is handed: "wc:<topic>@1?bridge=<bridge>&key=<hex key>".
// It carries the session key, so it goes to the wallet app only, never to a log or record.
struct WalletUri {
    std::string handshakeTopic;
    std::string bridge;
    engine::Bytes key;

    std::string ToText() const;
    // None unless it is a version 1 request with a topic, a bridge and a 32-byte key.
    static std::optional<WalletUri> Parse(std::string_view text);
};

// The session a wallet grants or refuses, as the answer to the session request carries it.
struct SessionAnswer {
    bool approved = false;
    std::vector<std::string> accounts;
    int chainId = 0;
    int networkId = 0;
    std::string peerId;
};

// The bridge's framing and the session messages' sealing, shared by both ends of a session.
class WalletFrames final {
public:
    static constexpr const char* SessionRequest = "wc_sessionRequest";
    static constexpr const char* SessionUpdate = "wc_sessionUpdate";

    static std::string Subscription(const std::string& topic);
    static std::string Publication(const std::string& topic, const std::string& payload);
    // None for text that is no JSON frame with text topic, type and payload.
    static std::optional<BridgeFrame> Read(std::string_view text);

    // The message encrypted with a fresh IV, and the HMAC over ciphertext and IV, as payload text.
    static std::optional<std::string> Seal(const engine::JsonValue& message, engine::ByteSpan key);
    // The message of a sealed payload; the HMAC is checked before anything is decrypted.
    static std::optional<engine::JsonValue> Unseal(std::string_view payload, engine::ByteSpan key,
                                                   FrameDrop& drop);

    static engine::JsonValue Request(long long id, std::string_view method, engine::JsonValue params);
    static engine::JsonValue Result(long long id, engine::JsonValue result);
    static engine::JsonValue Failure(long long id, int code, std::string_view message);
    // The parameters of an approved or refused session, in answers and updates alike.
    static engine::JsonValue SessionParams(const SessionAnswer& answer);
    // None when the value is no session's parameters.
    static std::optional<SessionAnswer> ReadSession(const engine::JsonValue& params);

    // A bridge's http(s) address as the WebSocket address to open.
    static std::string SocketUrl(std::string bridge);
    // A JSON-RPC id: milliseconds and a random part, as the protocol's clients make them.
    static long long NewRequestId();
    static std::string Describe(FrameDrop drop);
};

}  // namespace device

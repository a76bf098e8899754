/*
 * Builds and reads the text that passes between the game and a wallet over the bridge. An outgoing
 * JSON-RPC message is made by Request, Result or Failure, sealed into payload text by Seal and
 * wrapped in a topic frame by Publication; an incoming one goes back through Read, Unseal and, for
 * session contents, ReadSession. WalletUri carries the topic, bridge address and key with which
 * both ends start. Nothing is kept between calls, so the caller holds the key and passes it each
 * time. Malformed input comes back as nullopt, and Unseal also reports the stage that failed.
 */
#include "device/wallet_connect/WalletFrames.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/HmacSha256.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/json/Json.h"

namespace device {
namespace {

// Plain ranges instead of isalnum keep the result independent of the locale and defined for
// negative char values.
bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

std::string PercentEncode(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            out += c;
        } else {
            // Goes through an unsigned byte because char may be signed. Each byte is escaped by
            // itself: ':' is 0x3A and becomes '%' and two hex digits, and a two-byte UTF-8
            // character becomes two escapes.
            const auto byte = static_cast<std::uint8_t>(c);
            out += '%';
            out += engine::Hex::Encode(engine::ByteSpan(&byte, 1));
        }
    }
    return out;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must exist: in "a%4" the sign is at 1 and 1 + 2 reaches the size 3, so the
        // text is refused, while "%41" passes and gives 'A'.
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const auto byte = engine::Hex::Decode(text.substr(i + 1, 2));
        if (!byte) {
            return std::nullopt;
        }
        out += static_cast<char>(byte.Value()[0]);
        i += 2;
    }
    return out;
}

// The value of one "name=value" member of a query, percent-decoded.
std::optional<std::string> QueryValue(std::string_view query, std::string_view name) {
    std::size_t start = 0;
    // With "bridge=x&key=ab" the pairs start at 0 and 9. The last pair ends at the size, 15, so
    // start becomes 16 and the loop stops. If a name occurs twice, the first one counts.
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view pair = query.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && pair.substr(0, equals) == name) {
            return PercentDecode(pair.substr(equals + 1));
        }
        start = end + 1;
    }
    return std::nullopt;
}

// The pointer leads into the object itself, so it is valid only while that object lives unchanged.
// A missing member and one that is not text both give null.
const std::string* TextMember(const engine::JsonValue& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
}

int WholeOrZero(const engine::JsonValue& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() ? engine::Json::As<int>(*found, 0) : 0;
}

}  // namespace

// Only the bridge is escaped, since its ':' and '/' are reserved characters and hex digits need no
// escaping. The topic is written as it stands, so it must hold no '@' or '?', at which Parse
// splits.
std::string WalletUri::ToText() const {
    return "wc:" + handshakeTopic + "@1?bridge=" + PercentEncode(bridge) + "&key=" + engine::Hex::Encode(key);
}

std::optional<WalletUri> WalletUri::Parse(std::string_view text) {
    if (!text.starts_with("wc:")) {
        return std::nullopt;
    }
    text.remove_prefix(3);
    const std::size_t at = text.find('@');
    const std::size_t question = text.find('?');
    // For "abc@1?..." at is 3 and question 5, so the version is the one character at 4. Testing at
    // > question first keeps the length question - at - 1 from wrapping below zero.
    if (at == std::string_view::npos || question == std::string_view::npos || at > question ||
        text.substr(at + 1, question - at - 1) != "1") {
        return std::nullopt;
    }
    WalletUri uri;
    uri.handshakeTopic = std::string(text.substr(0, at));
    const std::string_view query = text.substr(question + 1);
    const auto bridge = QueryValue(query, "bridge");
    const auto keyText = QueryValue(query, "key");
    if (uri.handshakeTopic.empty() || !bridge || bridge->empty() || !keyText) {
        return std::nullopt;
    }
    auto key = engine::Hex::Decode(*keyText);
    // The size is checked here so that a WalletUri from Parse always holds a key that fits
    // AES-256: 64 hex digits, 32 bytes.
    if (!key || key.Value().size() != engine::Aes256Cbc::KeySize) {
        return std::nullopt;
    }
    uri.bridge = *bridge;
    uri.key = std::move(key).Value();
    return uri;
}

std::string WalletFrames::Subscription(const std::string& topic) {
    return engine::Json::Dump({{"topic", topic}, {"type", "sub"}, {"payload", ""}, {"silent", true}});
}

std::string WalletFrames::Publication(const std::string& topic, const std::string& payload) {
    return engine::Json::Dump({{"topic", topic}, {"type", "pub"}, {"payload", payload}, {"silent", true}});
}

std::optional<BridgeFrame> WalletFrames::Read(std::string_view text) {
    const auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    const std::string* topic = TextMember(*parsed, "topic");
    const std::string* type = TextMember(*parsed, "type");
    const std::string* payload = TextMember(*parsed, "payload");
    if (topic == nullptr || type == nullptr || payload == nullptr) {
        return std::nullopt;
    }
    return BridgeFrame{*topic, *type, *payload};
}

std::optional<std::string> WalletFrames::Seal(const engine::JsonValue& message, engine::ByteSpan key) {
    // CBC needs a new, unpredictable IV for each message under the same key; otherwise equal
    // openings of two messages would show as equal ciphertext.
    auto iv = engine::SecureRandom::Generate(engine::Aes256Cbc::IvSize);
    if (!iv) {
        return std::nullopt;
    }
    const auto cipher =
        engine::Aes256Cbc::Encrypt(engine::AsBytes(engine::Json::Dump(message)), key, iv.Value());
    if (!cipher) {
        return std::nullopt;
    }
    // The HMAC covers the raw bytes, ciphertext first and then IV, not their hex text. Unseal
    // joins them in the same order, so a change here has to be made there too.
    engine::Bytes signedBytes = cipher.Value();
    signedBytes.insert(signedBytes.end(), iv.Value().begin(), iv.Value().end());
    const auto mac = engine::HmacSha256::Compute(key, signedBytes);
    return engine::Json::Dump({{"data", engine::Hex::Encode(cipher.Value())},
                               {"hmac", engine::Hex::Encode(mac)},
                               {"iv", engine::Hex::Encode(iv.Value())}});
}

std::optional<engine::JsonValue> WalletFrames::Unseal(std::string_view payload, engine::ByteSpan key,
                                                      FrameDrop& drop) {
    // drop is set ahead of each stage to the reason that stage would fail with, so every early
    // return already reports the right one. Moving a check across these assignments changes what
    // callers are told.
    drop = FrameDrop::NotJson;
    const auto parsed = engine::Json::Parse(payload);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    const std::string* dataText = TextMember(*parsed, "data");
    const std::string* macText = TextMember(*parsed, "hmac");
    const std::string* ivText = TextMember(*parsed, "iv");
    if (dataText == nullptr || macText == nullptr || ivText == nullptr) {
        return std::nullopt;
    }
    drop = FrameDrop::BadHmac;
    const auto data = engine::Hex::Decode(*dataText);
    const auto mac = engine::Hex::Decode(*macText);
    const auto iv = engine::Hex::Decode(*ivText);
    // Members that are text but not hex count as a bad HMAC, not as bad JSON.
    if (!data || !mac || !iv) {
        return std::nullopt;
    }
    engine::Bytes signedBytes = data.Value();
    signedBytes.insert(signedBytes.end(), iv.Value().begin(), iv.Value().end());
    if (!engine::HmacSha256::Verify(key, signedBytes, mac.Value())) {
        return std::nullopt;
    }
    drop = FrameDrop::NotDecrypted;
    const auto plain = engine::Aes256Cbc::Decrypt(data.Value(), key, iv.Value());
    if (!plain) {
        return std::nullopt;
    }
    auto message = engine::Json::Parse(engine::ToText(plain.Value()));
    if (!message || !message->is_object()) {
        drop = FrameDrop::NotJson;
        return std::nullopt;
    }
    drop = FrameDrop::None;
    return std::move(*message);
}

engine::JsonValue WalletFrames::Request(long long id, std::string_view method, engine::JsonValue params) {
    return {{"id", id}, {"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

// The id must be that of the request being answered, because the receiver matches answers to its
// pending request by it.
engine::JsonValue WalletFrames::Result(long long id, engine::JsonValue result) {
    return {{"id", id}, {"jsonrpc", "2.0"}, {"result", std::move(result)}};
}

engine::JsonValue WalletFrames::Failure(long long id, int code, std::string_view message) {
    return {{"id", id}, {"jsonrpc", "2.0"}, {"error", {{"code", code}, {"message", message}}}};
}

engine::JsonValue WalletFrames::SessionParams(const SessionAnswer& answer) {
    engine::JsonValue params = {{"approved", answer.approved}};
    if (answer.approved) {
        params["chainId"] = answer.chainId;
        params["networkId"] = answer.networkId;
        params["accounts"] = answer.accounts;
        params["peerId"] = answer.peerId;
    } else {
        // A refusal writes these members as null instead of leaving them out, and carries no peer
        // id.
        params["chainId"] = nullptr;
        params["networkId"] = nullptr;
        params["accounts"] = nullptr;
    }
    return params;
}

// Only a boolean approved is required. Missing numbers become 0 and accounts that are not text are
// skipped, so even an approved answer can come back with an empty account list.
std::optional<SessionAnswer> WalletFrames::ReadSession(const engine::JsonValue& params) {
    if (!params.is_object()) {
        return std::nullopt;
    }
    const auto approved = params.find("approved");
    if (approved == params.end() || !approved->is_boolean()) {
        return std::nullopt;
    }
    SessionAnswer answer;
    answer.approved = approved->get<bool>();
    answer.chainId = WholeOrZero(params, "chainId");
    answer.networkId = WholeOrZero(params, "networkId");
    if (const auto accounts = params.find("accounts"); accounts != params.end() && accounts->is_array()) {
        for (const auto& account : *accounts) {
            if (account.is_string()) {
                answer.accounts.push_back(account.get<std::string>());
            }
        }
    }
    if (const std::string* peerId = TextMember(params, "peerId")) {
        answer.peerId = *peerId;
    }
    return answer;
}

std::string WalletFrames::SocketUrl(std::string bridge) {
    if (bridge.starts_with("https:")) {
        return "wss:" + bridge.substr(6);
    }
    if (bridge.starts_with("http:")) {
        return "ws:" + bridge.substr(5);
    }
    return bridge;
}

long long WalletFrames::NewRequestId() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::uint8_t extra = 0;
    (void)engine::SecureRandom::Fill(std::span<std::uint8_t>(&extra, 1));
    // The factor 1000 leaves three decimal digits for the random byte: 1700000000000 ms and byte
    // 42 give 1700000000000042. That is below 2^53, so a JSON reader that stores numbers as
    // doubles keeps the id exact.
    return static_cast<long long>(now) * 1000 + extra % 1000;
}

// Each text continues a phrase about a frame, as in "a frame on a foreign topic". The last return
// serves values outside the enum.
std::string WalletFrames::Describe(FrameDrop drop) {
    switch (drop) {
        case FrameDrop::None:
            return "taken";
        case FrameDrop::NotJson:
            return "that is not JSON";
        case FrameDrop::ForeignTopic:
            return "on a foreign topic";
        case FrameDrop::BadHmac:
            return "with a bad HMAC";
        case FrameDrop::NotDecrypted:
            return "that does not decrypt";
        case FrameDrop::NoPendingRequest:
            return "answering no pending request";
    }
    return "of an unknown kind";
}

}  // namespace device

/*
 * Wraps one WebSocketClient as an engine component. Start rewrites the URL, makes the client and
 * connects; the client's handlers then raise OpenReceived, queue incoming bytes in _incoming or
 * end in OnClosed. Update drains that queue once per frame. Close operations wait in _closes until
 * OnClosed or CancelConnection settles them, and OnDestroy hands an open client to an end-of-frame
 * hook that outlives the component.
 */
#include "web3/EngineAsyncWebSocket.h"

#include <utility>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/WebSocketClient.h"
#include "engine/runtime/Engine.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

std::string ReplaceEvery(std::string text, std::string_view word, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement is not scanned again. The word
    // must not be empty, as an empty one matches at every position.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + with.size())) {
        text.replace(at, word.size(), with);
    }
    return text;
}

// Keeps a client whose component went until its close has ended, so the close handshake still
// goes out; held by an engine hook, it goes with the engine at the latest.
void KeepUntilClosed(std::shared_ptr<engine::WebSocketClient> client, engine::Engine& running) {
    // Start's open, message and close handlers capture the component, which is about to go while
    // the client lives on, so they are replaced before anything else can run them.
    client->SetOnOpen({});
    client->SetOnMessage({});
    client->SetOnError({});
    auto closed = std::make_shared<bool>(false);
    client->SetOnClose([closed](std::uint16_t, const std::string&) { *closed = true; });
    // The hook's id is known only after AddFrameHook returns, yet the lambda needs it to remove
    // itself, so both share it through a pointer.
    auto hook = std::make_shared<engine::Engine::HookId>(0);
    *hook = running.AddFrameHook(engine::FramePhase::EndOfFrame, [client, closed, hook, &running] {
        if (*closed) {
            running.RemoveHook(*hook);
        }
    });
}

}  // namespace

EngineAsyncWebSocket::EngineAsyncWebSocket() = default;
EngineAsyncWebSocket::~EngineAsyncWebSocket() = default;

std::string EngineAsyncWebSocket::WebSocketUrl(std::string url) {
    if (url.starts_with("https")) {
        return ReplaceEvery(std::move(url), "https", "wss");
    }
    if (url.starts_with("http")) {
        return ReplaceEvery(std::move(url), "http", "ws");
    }
    return url;
}

std::string_view EngineAsyncWebSocket::CloseCodeName(std::uint16_t code) {
    switch (code) {
        case 0:
            return "NotSet";
        case 1000:
            return "Normal";
        case 1001:
            return "Away";
        case 1002:
            return "ProtocolError";
        case 1003:
            return "UnsupportedData";
        case 1005:
            return "NoStatus";
        case 1006:
            return "Abnormal";
        case 1007:
            return "InvalidData";
        case 1008:
            return "PolicyViolation";
        case 1009:
            return "TooBig";
        case 1010:
            return "MandatoryExtension";
        case 1011:
            return "ServerError";
        case 1015:
            return "TlsHandshakeFailure";
        default:
            return "Undefined";
    }
}

void EngineAsyncWebSocket::Start() {
    // The rewritten address is stored back, so readers of url see the ws(s) form from here on.
    url = WebSocketUrl(std::move(url));
    if (_client) {
        return;
    }
    engine::Engine* running = engine::Engine::Current();
    if (running == nullptr) {
        engine::Log::Error("OnError the WebSocket needs a running engine");
        return;
    }
    // All handlers are set before Connect, so no event of the attempt can come ahead of its
    // handler.
    _client = std::make_shared<engine::WebSocketClient>(running->MainThread(), settings);
    _client->SetOnOpen([this] { OpenReceived.Invoke(*this); });
    _client->SetOnMessage([this](const engine::WebSocketMessage& message) {
        _incoming.emplace_back(message.data.begin(), message.data.end());
    });
    _client->SetOnClose([this](std::uint16_t code, const std::string&) { OnClosed(code); });
    _client->SetOnError(
        [](const engine::WebSocketError& error) { engine::Log::Error("OnError " + error.message); });
    // A URL the client cannot take reports itself through the error and close handlers.
    (void)_client->Connect(url);
}

void EngineAsyncWebSocket::Update() {
    // Outside the open state held messages stay in the queue and are not handed over.
    if (!_client || _client->State() != engine::WebSocketState::Open || _incoming.empty()) {
        return;
    }
    std::vector<std::vector<std::uint8_t>> arrived;
    // Taking the queue first keeps the loop valid if a handler causes another message to be
    // queued; that one waits for the next frame.
    arrived.swap(_incoming);
    for (const auto& message : arrived) {
        MessageReceived.Invoke(message);
    }
}

void EngineAsyncWebSocket::OnDestroy() {
    if (!_client || _client->State() != engine::WebSocketState::Open) {
        return;
    }
    _client->Close();
    if (engine::Engine* running = engine::Engine::Current()) {
        KeepUntilClosed(std::move(_client), *running);
    }
}

// The returned operation is already settled, and it also fails when Start has not yet made a
// client.
engine::AsyncOperation EngineAsyncWebSocket::SendMessage(const engine::JsonValue& message) {
    engine::AsyncOperation sent;
    if (_client && _client->SendText(engine::Json::Dump(message))) {
        sent.Complete();
    } else {
        sent.Fail("the WebSocket is not open");
    }
    return sent;
}

engine::AsyncOperation EngineAsyncWebSocket::Close() {
    engine::AsyncOperation closed;
    const engine::WebSocketState state = State();
    if (state == engine::WebSocketState::Open || state == engine::WebSocketState::Closing) {
        // Queued before the client is told to close, so a close reported during that call would
        // still find it. Repeated calls while closing each add an operation, and one OnClosed
        // completes them all.
        _closes.push_back(closed);
        _client->Close();
    } else {
        // Still connecting, the client abandons the attempt and reports nothing further.
        if (_client) {
            _client->Close();
        }
        closed.Complete();
    }
    return closed;
}

void EngineAsyncWebSocket::CancelConnection() {
    if (_client) {
        _client->CancelConnection();
    }
    // Operations from earlier Close calls are settled here, without waiting for a close event.
    FinishCloses();
}

engine::WebSocketState EngineAsyncWebSocket::State() const {
    return _client ? _client->State() : engine::WebSocketState::Closed;
}

void EngineAsyncWebSocket::OnClosed(std::uint16_t code) {
    OvoLogger::Log("OnClose " + std::string(CloseCodeName(code)));
    FinishCloses();
}

void EngineAsyncWebSocket::FinishCloses() {
    std::vector<engine::AsyncOperation> closes;
    // Swapped out first, so a completion that calls Close again adds to a fresh list and not to
    // the one being walked.
    closes.swap(_closes);
    for (engine::AsyncOperation& close : closes) {
        close.Complete();
    }
}

}  // namespace omnara

/*
 * Keeps the guild chat's connection, its history and its enciphered traffic. Awake reads the
 * settings and must run before a connection is made. ConnectToChatServer starts a numbered
 * attempt, and Attach routes that attempt's events to the On... methods, which update the state
 * and raise the controller's own events. Incoming text is deciphered into a wrapper and goes
 * through HandleWrapper, which fills the history and informs listeners; outgoing messages are
 * enciphered before they are sent.
 */
#include "game/social/chat/ChatController.h"

#include <utility>

#include "engine/core/ObjectRef.h"
#include "engine/log/Log.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/net/UrlEscape.h"
#include "engine/net/WebSocketClient.h"
#include "engine/runtime/Engine.h"
#include "game/social/chat/ChatFrames.h"
#include "game/social/chat/ChatSettings.h"
#include "game/social/chat/Cipher.h"

namespace quendle {

// One connection attempt; its number tells its events from those of an abandoned one.
struct ChatController::Connection {
    // Comes from a counter that only goes up, so a replaced attempt never shares its number with
    // the current one.
    std::uint64_t number = 0;
    std::unique_ptr<engine::WebSocketClient> client;
};

ChatController::ChatController() : _logController(velto::VeltoLogLevels::Error, "ChatController") {}

ChatController::~ChatController() = default;

void ChatController::Awake() {
    const ChatSettings& settings = ChatSettings::Current();
    _cipherKey = settings.cipherKey;
    _cipherIV = settings.cipherIv;
    _chatServerUrl =
        "wss://" + settings.host + ":" + std::to_string(settings.EffectivePort()) + std::string(ChatPath);
    _socketSettings.caFile = settings.caFile;
    // An unusable key is only reported here; the controller stays alive, and connecting then ends
    // in the error event.
    if (const auto problem = Cipher::CheckKey(_cipherKey, _cipherIV)) {
        engine::Log::Error("ChatController: the guild chat's cipher settings cannot be used: " + *problem);
    }
    // Warns when a configured port was overridden, which shows as a port other than the service's
    // own while the effective one is the service's.
    if (settings.port != ChatSettings::ServicePort && settings.EffectivePort() == ChatSettings::ServicePort) {
        engine::Log::Warning("ChatController: the chat port setting applies to a loopback host only; using " +
                             std::to_string(ChatSettings::ServicePort));
    }
}

std::optional<std::string> ChatController::EncryptText(std::string_view text) const {
    return Cipher::Encrypt(text, _cipherKey, _cipherIV);
}

std::optional<std::string> ChatController::DecryptText(std::string_view text) const {
    return Cipher::Decrypt(text, _cipherKey, _cipherIV);
}

bool ChatController::IsConnectedToChatServer() const {
    return _webSocket && _webSocket->client->State() == engine::WebSocketState::Open;
}

void ChatController::Later(void (ChatController::*action)()) {
    // The queued action holds a reference that is resolved when it runs, so a controller destroyed
    // in the meantime is skipped.
    engine::Engine::Current()->MainThread().Post([self = engine::ObjectRef<ChatController>(this), action] {
        if (ChatController* controller = self.Get()) {
            (controller->*action)();
        }
    });
}

void ChatController::ConnectToChatServer(const std::string& userId, const std::string& nickname,
                                         const std::string& roomId) {
    // An open connection is kept, even if the user or room differs: to change rooms, the old
    // connection has to close first. No event is raised for this call.
    if (IsConnectedToChatServer()) {
        return;
    }
    const std::pair<std::string_view, const std::string*> values[] = {
        {"userId", &userId}, {"nickname", &nickname}, {"roomId", &roomId}};
    std::string query;
    for (const auto& [name, value] : values) {
        const auto enciphered = EncryptText(*value);
        if (!enciphered) {
            // As a connection that failed to open would, a frame later: the panel's error
            // handler may connect again. No partial query is ever sent.
            _lastErrorText = "the chat's cipher settings cannot be used";
            Later(&ChatController::RaiseError);
            return;
        }
        query += query.empty() ? "" : "&";
        // Escaped so that no character of the enciphered value can act as a separator in the
        // query.
        query += std::string(name) + "=" + engine::UrlEscape::Escape(*enciphered);
    }
    // The query is left out: it carries the player's id, which any holder of the key reads back.
    _logController.Log(velto::VeltoLogLevels::Warning,
                       "ConnectToChatServer -> Server URL: " + _chatServerUrl);

    if (_webSocket) {
        // An attempt that has not opened, or one that failed: nothing more of it reaches us.
        _webSocket->client->CancelConnection();
    }
    auto connection = std::make_unique<Connection>();
    // Numbers start at 1 with the first attempt, and each new one makes the events of earlier
    // attempts stale.
    connection->number = ++_connections;
    connection->client =
        std::make_unique<engine::WebSocketClient>(engine::Engine::Current()->MainThread(), _socketSettings);
    _webSocket = std::move(connection);
    // A welcome appends to the history, so entries from an earlier connection would otherwise
    // appear twice or mix with another room's.
    _chatHistory.clear();
    // Handlers are set before Connect so that no event can come too early, and after _webSocket is
    // assigned because they compare their number with it.
    Attach(*_webSocket);
    _webSocket->client->Connect(_chatServerUrl + "?" + query);
}

void ChatController::Attach(Connection& connection) {
    const std::uint64_t number = connection.number;
    // Compares numbers instead of keeping a pointer to the connection, which may be gone. If
    // attempt 1 was replaced by attempt 2, a late event of attempt 1 finds 2 and is dropped; after
    // a close there is no socket and the result is false.
    const auto current = [this, number] { return _webSocket && _webSocket->number == number; };
    engine::WebSocketClient& client = *connection.client;
    client.SetOnOpen([this, current] {
        if (current()) {
            OnOpen();
        }
    });
    client.SetOnClose([this, current](std::uint16_t code, const std::string& message) {
        if (current()) {
            OnClose(code, message);
        }
    });
    client.SetOnError([this, current](const engine::WebSocketError& error) {
        if (current()) {
            OnError(error);
        }
    });
    client.SetOnMessage([this, current](const engine::WebSocketMessage& message) {
        if (!current()) {
            return;
        }
        if (message.binary) {
            _logController.Log("Binary message received from server -> Msg Length: " +
                               std::to_string(message.data.size()));
            return;
        }
        OnText(message.data);
    });
}

void ChatController::OnOpen() {
    _logController.Log("WebSocket Opened!");
    ChatServerConnected.Invoke();
}

void ChatController::OnClose(std::uint16_t code, const std::string& message) {
    _logController.Log("WebSocket Closed -> Code: " + std::to_string(code) + " - Message: " + message);
    // Destroying the client detaches its handlers; this one runs to its end all the same.
    _webSocket.reset();
    // State is cleared before the event is raised, so a listener that connects again at once
    // starts from an empty controller and its new connection is not wiped afterwards.
    _chatHistory.clear();
    ChatServerDisconnected.Invoke();
}

void ChatController::OnError(const engine::WebSocketError& error) {
    // A nonzero HTTP status means the server answered the opening request with a refusal;
    // otherwise the socket's own message is used.
    if (error.httpStatus != 0) {
        _lastErrorText = "Status Code from Server: " + std::to_string(error.httpStatus) +
                         " and Message: " + error.httpReason;
    } else {
        _lastErrorText = error.message;
    }
    _logController.Log("WebSocket Error Occurred -> Error: " + _lastErrorText);
    // The failed client stays in _webSocket; the next ConnectToChatServer cancels and replaces it.
    // The error text is set first so that listeners can read it.
    ChatServerErrorOccured.Invoke();
}

void ChatController::OnText(const std::string& text) {
    // The frame's text is left out: any holder of the key reads the chat back from it.
    _logController.Log("Text message received from server -> Length: " + std::to_string(text.size()));
    // Text that does not decipher into a wrapper is ignored, and the connection stays up.
    if (const auto wrapper = ChatFrames::ReadWrapper(text, _cipherKey, _cipherIV)) {
        HandleWrapper(*wrapper, true);
    }
}

// Handles live frames and, by calling itself, the entries of a welcome's history. Those pass
// raiseEvents as false, so a welcome with 20 old messages raises one history event instead of 20
// message events.
void ChatController::HandleWrapper(const ChatMessageWrapperDTO& wrapper, bool raiseEvents) {
    const ChatMessageTypes type = wrapper.messageType;
    if (type == ChatMessageTypes::WelcomeChat) {
        if (!raiseEvents) {
            // A welcome inside a welcome's history carries nothing for it.
            return;
        }
        const auto welcome = ChatFrames::ReadWelcome(wrapper.messageData);
        if (!welcome) {
            engine::Log::Warning("ChatController: a welcome frame does not hold a welcome record");
            return;
        }
        // Appended, not rebuilt: a second welcome on one connection adds to the first.
        for (const ChatMessageWrapperDTO& entry : welcome->chatHistory) {
            HandleWrapper(entry, false);
        }
        // Raised once all entries are in, and passes the whole history, not just this welcome's
        // part.
        ChatHistoryReceived.Invoke(_chatHistory, welcome->onlineUserCount);
        return;
    }
    const auto record = ChatFrames::ReadRecord(type, wrapper.messageData);
    if (!record) {
        engine::Log::Warning("ChatController: a chat frame of type " +
                             std::to_string(static_cast<int>(type)) + " does not hold its type's record");
        return;
    }
    // Only these three types are kept in the history; records of other types reach listeners
    // through the event alone.
    if (type == ChatMessageTypes::UpdateChat || type == ChatMessageTypes::RequestHelp ||
        type == ChatMessageTypes::SendHelp) {
        _chatHistory.emplace_back(type, record);
    }
    if (raiseEvents) {
        // Comes after the history was extended, so a listener that reads the history finds the new
        // message in it.
        ChatMessageReceived.Invoke(type, *record);
    }
}

void ChatController::DisconnectFromChatServer() {
    if (!IsConnectedToChatServer()) {
        return;
    }
    _logController.Log(velto::VeltoLogLevels::Warning, "DisconnectFromChatServer!");
    // Only starts the closing. The socket and history remain until the close event arrives in
    // OnClose, which also informs listeners.
    _webSocket->client->Close();
}

void ChatController::SendTextMessageToChatServer(ChatMessageTypes messageType,
                                                 const BaseChatMessageDTO& messageData) {
    if (!_webSocket) {
        return;
    }
    // A message that cannot be written as a frame is dropped without an event.
    if (const auto frame = ChatFrames::Write(messageType, messageData, _cipherKey, _cipherIV)) {
        _webSocket->client->SendText(*frame);
    }
}

// Enciphers the given text as it is, without the typed wrapper that the other overload writes, so
// the caller supplies the complete frame content.
void ChatController::SendTextMessageToChatServer(const std::string& chatMessage) {
    if (!_webSocket) {
        return;
    }
    if (const auto frame = EncryptText(chatMessage)) {
        _webSocket->client->SendText(*frame);
    }
}

}  // namespace quendle

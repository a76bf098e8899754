#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/net/WebSocketTypes.h"
#include "game/records/ChatMessageDTO.h"
#include "game/records/ChatMessageTypes.h"
#include "plugins/VeltoLogController.h"

namespace engine {
class WebSocketClient;
}

namespace quendle {

// The guild chat: one TLS WebSocket connection to the room of the player's guild, the room's
// chat and help history for that connection, and events for the connection's life and every
// frame. Handlers run on the main thread. The chat service learns who the player is and which
// room to enter only from values any holder of the shared key can make: it does not
// authenticate its users, and the cipher is its wire form, not protection.
class ChatController final : public engine::Component {
public:
    static constexpr std::string_view ChatPath = "/quendlechat";

    engine::Event<> ChatServerConnected;
    engine::Event<> ChatServerDisconnected;
    engine::Event<> ChatServerErrorOccured;
    engine::Event<const std::vector<ChatMessageDTO>&, int> ChatHistoryReceived;
    engine::Event<ChatMessageTypes, const BaseChatMessageDTO&> ChatMessageReceived;

    ChatController();
    ~ChatController() override;

    // Takes the settings (ChatSettings) and reports once when the key or IV cannot be used.
    void Awake() override;

    // Never makes a second open connection; an attempt not yet open is abandoned for the new one.
    void ConnectToChatServer(const std::string& userId, const std::string& nickname,
                             const std::string& roomId);
    bool IsConnectedToChatServer() const;
    void DisconnectFromChatServer();
    // Sends the record in its wrapper; without a current connection nothing happens.
    void SendTextMessageToChatServer(ChatMessageTypes messageType, const BaseChatMessageDTO& messageData);
    // Sends the enciphered text as it is, without a wrapper.
    void SendTextMessageToChatServer(const std::string& chatMessage);

    std::optional<std::string> EncryptText(std::string_view text) const;
    std::optional<std::string> DecryptText(std::string_view text) const;

    const std::vector<ChatMessageDTO>& ChatHistory() const { return _chatHistory; }
    // The text of the latest connection error, for the panel to show; never holds the query.
    const std::string& LastErrorText() const { return _lastErrorText; }

private:
    struct Connection;

    void Attach(Connection& connection);
    void OnOpen();
    void OnClose(std::uint16_t code, const std::string& message);
    void OnError(const engine::WebSocketError& error);
    void OnText(const std::string& text);
    void HandleWrapper(const ChatMessageWrapperDTO& wrapper, bool raiseEvents);
    // Runs the action a frame later, if this controller still lives.
    void Later(void (ChatController::*action)());
    void RaiseError() { ChatServerErrorOccured.Invoke(); }

    std::string _cipherKey;
    std::string _cipherIV;
    std::string _chatServerUrl;
    engine::WebSocketSettings _socketSettings;
    std::unique_ptr<Connection> _webSocket;
    std::uint64_t _connections = 0;
    std::vector<ChatMessageDTO> _chatHistory;
    std::string _lastErrorText;
    velto::VeltoLogController _logController;
};

}  // namespace quendle

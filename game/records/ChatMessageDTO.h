#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/json/RecordJson.h"
#include "game/records/ChatMessageTypes.h"

namespace quendle {

// The guild chat's records. A frame's wrapper carries one of them as the JSON text of its
// messageData; ToJson writes the record as its own type, so a record passed as its base is sent
// whole.
struct BaseChatMessageDTO {
    std::string senderId;
    std::string senderName;

    BaseChatMessageDTO() = default;
    BaseChatMessageDTO(std::string senderIdValue, std::string senderNameValue)
        : senderId(std::move(senderIdValue)), senderName(std::move(senderNameValue)) {}
    BaseChatMessageDTO(const BaseChatMessageDTO&) = default;
    BaseChatMessageDTO& operator=(const BaseChatMessageDTO&) = default;
    virtual ~BaseChatMessageDTO() = default;

    virtual std::string ToJson() const { return engine::RecordJson::ToText(*this); }

    QUENDLE_JSON_FIELDS(BaseChatMessageDTO, senderId, senderName)
};

// A record with one text of its own after the sender.
template <class Self>
struct TextChatMessageDTO : BaseChatMessageDTO {
    using BaseChatMessageDTO::BaseChatMessageDTO;
    std::string ToJson() const override {
        return engine::RecordJson::ToText(static_cast<const Self&>(*this));
    }
};

// A record with nothing beyond the sender.
template <class Self>
struct NoticeChatMessageDTO : BaseChatMessageDTO {
    using BaseChatMessageDTO::BaseChatMessageDTO;
    std::string ToJson() const override {
        return engine::RecordJson::ToText(static_cast<const Self&>(*this));
    }
    QUENDLE_JSON_FIELDS_WITH_BASE(Self, BaseChatMessageDTO)
};

struct JoinChatMessageDTO final : TextChatMessageDTO<JoinChatMessageDTO> {
    std::string userName;

    JoinChatMessageDTO() = default;
    JoinChatMessageDTO(std::string senderIdValue, std::string senderNameValue, std::string userNameValue)
        : TextChatMessageDTO(std::move(senderIdValue), std::move(senderNameValue)),
          userName(std::move(userNameValue)) {}

    QUENDLE_JSON_FIELDS_WITH_BASE(JoinChatMessageDTO, BaseChatMessageDTO, userName)
};

// The member text records: chat (URL-escaped by the panel), a member going offline, and help.
template <class Self>
struct MessageChatMessageDTO : TextChatMessageDTO<Self> {
    std::string message;

    MessageChatMessageDTO() = default;
    MessageChatMessageDTO(std::string senderIdValue, std::string senderNameValue, std::string messageValue)
        : TextChatMessageDTO<Self>(std::move(senderIdValue), std::move(senderNameValue)),
          message(std::move(messageValue)) {}

    QUENDLE_JSON_FIELDS_WITH_BASE(Self, BaseChatMessageDTO, message)
};

struct LeaveChatMessageDTO final : MessageChatMessageDTO<LeaveChatMessageDTO> {
    using MessageChatMessageDTO::MessageChatMessageDTO;
};
struct UpdateChatMessageDTO final : MessageChatMessageDTO<UpdateChatMessageDTO> {
    using MessageChatMessageDTO::MessageChatMessageDTO;
};
struct RequestHelpMessageDTO final : MessageChatMessageDTO<RequestHelpMessageDTO> {
    using MessageChatMessageDTO::MessageChatMessageDTO;
};
struct SendHelpMessageDTO final : MessageChatMessageDTO<SendHelpMessageDTO> {
    using MessageChatMessageDTO::MessageChatMessageDTO;
};

struct JoinGuildMessageDTO final : NoticeChatMessageDTO<JoinGuildMessageDTO> {
    using NoticeChatMessageDTO::NoticeChatMessageDTO;
};
struct LeaveGuildMessageDTO final : NoticeChatMessageDTO<LeaveGuildMessageDTO> {
    using NoticeChatMessageDTO::NoticeChatMessageDTO;
};
struct UpdateGuildMessageDTO final : NoticeChatMessageDTO<UpdateGuildMessageDTO> {
    using NoticeChatMessageDTO::NoticeChatMessageDTO;
};

// One frame's plain content: the type and the typed record's JSON text.
struct ChatMessageWrapperDTO final {
    ChatMessageTypes messageType = ChatMessageTypes::WelcomeChat;
    std::string messageData;

    ChatMessageWrapperDTO() = default;
    ChatMessageWrapperDTO(ChatMessageTypes type, std::string data)
        : messageType(type), messageData(std::move(data)) {}

    friend bool operator==(const ChatMessageWrapperDTO&, const ChatMessageWrapperDTO&) = default;
    QUENDLE_JSON_FIELDS(ChatMessageWrapperDTO, messageType, messageData)
};

// The room's first frame: its recent frames in plain JSON and the members online.
struct WelcomeChatMessageDTO final : TextChatMessageDTO<WelcomeChatMessageDTO> {
    std::vector<ChatMessageWrapperDTO> chatHistory;
    int onlineUserCount = 0;

    using TextChatMessageDTO::TextChatMessageDTO;

    QUENDLE_JSON_FIELDS_WITH_BASE(WelcomeChatMessageDTO, BaseChatMessageDTO, chatHistory, onlineUserCount)
};

// A history entry in memory; never sent.
struct ChatMessageDTO final {
    ChatMessageTypes messageType = ChatMessageTypes::UpdateChat;
    std::shared_ptr<const BaseChatMessageDTO> messageDto;

    ChatMessageDTO(ChatMessageTypes type, std::shared_ptr<const BaseChatMessageDTO> record)
        : messageType(type), messageDto(std::move(record)) {}
};

}  // namespace quendle

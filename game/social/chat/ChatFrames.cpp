/*
 * Turns chat records into enciphered frames and back, keeping no state. Writing nests the record's
 * JSON as a string in a wrapper and enciphers the whole. Reading takes two steps: ReadWrapper
 * deciphers and yields the type and the data text, then ReadRecord or ReadWelcome parses that text
 * by type. Failures come back as an empty optional or a null pointer.
 */
#include "game/social/chat/ChatFrames.h"

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "game/social/chat/Cipher.h"

namespace quendle {
namespace {

// Makes the object as Record itself, so callers holding the base pointer can still cast it down. A
// text that does not parse gives null and no warning here.
template <class Record>
std::shared_ptr<const BaseChatMessageDTO> Read(std::string_view data) {
    auto parsed = engine::RecordJson::FromText<Record>(data);
    if (!parsed) {
        return nullptr;
    }
    return std::make_shared<const Record>(std::move(*parsed));
}

}  // namespace

// A range check, which relies on the enum's values being contiguous from WelcomeChat to SendHelp:
// 4 is known, 42 is not. A type added outside these bounds needs them moved and a case in
// ReadRecord.
bool ChatFrames::IsKnown(ChatMessageTypes type) {
    const auto value = static_cast<int>(type);
    return value >= static_cast<int>(ChatMessageTypes::WelcomeChat) &&
           value <= static_cast<int>(ChatMessageTypes::SendHelp);
}

std::optional<std::string> ChatFrames::Write(ChatMessageTypes type, const BaseChatMessageDTO& record,
                                             std::string_view key, std::string_view iv) {
    // Nothing checks that the record belongs to the type; the caller must pass a matching pair.
    const ChatMessageWrapperDTO wrapper(type, record.ToJson());
    return Cipher::Encrypt(engine::RecordJson::ToText(wrapper), key, iv);
}

std::optional<ChatMessageWrapperDTO> ChatFrames::ParseWrapper(std::string_view plainText) {
    auto parsed = engine::RecordJson::FromText<ChatMessageWrapperDTO>(plainText);
    if (!parsed) {
        return std::nullopt;
    }
    return std::move(*parsed);
}

std::optional<ChatMessageWrapperDTO> ChatFrames::ReadWrapper(std::string_view frame, std::string_view key,
                                                             std::string_view iv) {
    const auto plain = Cipher::Decrypt(frame, key, iv);
    // No warning here, because Cipher has logged its own and a frame gets only one.
    if (!plain) {
        return std::nullopt;
    }
    auto wrapper = ParseWrapper(*plain);
    if (!wrapper) {
        // The reason would quote the deciphered text, which is the players' chat.
        engine::Log::Warning("ChatFrames: a chat frame deciphers to something other than a message wrapper");
    }
    return wrapper;
}

std::optional<WelcomeChatMessageDTO> ChatFrames::ReadWelcome(std::string_view data) {
    auto parsed = engine::RecordJson::FromText<WelcomeChatMessageDTO>(data);
    if (!parsed) {
        return std::nullopt;
    }
    return std::move(*parsed);
}

std::shared_ptr<const BaseChatMessageDTO> ChatFrames::ReadRecord(ChatMessageTypes type,
                                                                 std::string_view data) {
    switch (type) {
        case ChatMessageTypes::WelcomeChat: {
            // The welcome goes through ReadWelcome, so both ways of reading it accept the same
            // texts.
            auto welcome = ReadWelcome(data);
            return welcome ? std::make_shared<const WelcomeChatMessageDTO>(std::move(*welcome)) : nullptr;
        }
        case ChatMessageTypes::JoinChat:
            return Read<JoinChatMessageDTO>(data);
        case ChatMessageTypes::LeaveChat:
            return Read<LeaveChatMessageDTO>(data);
        case ChatMessageTypes::UpdateChat:
            return Read<UpdateChatMessageDTO>(data);
        case ChatMessageTypes::JoinGuild:
            return Read<JoinGuildMessageDTO>(data);
        case ChatMessageTypes::LeaveGuild:
            return Read<LeaveGuildMessageDTO>(data);
        case ChatMessageTypes::UpdateGuild:
            return Read<UpdateGuildMessageDTO>(data);
        case ChatMessageTypes::RequestHelp:
            return Read<RequestHelpMessageDTO>(data);
        case ChatMessageTypes::SendHelp:
            return Read<SendHelpMessageDTO>(data);
    }
    // Reached by values outside the enum, as every case returns. The data is not looked at, and
    // the result is not null, so callers can tell an unknown type from a malformed record.
    return std::make_shared<const BaseChatMessageDTO>();
}

}  // namespace quendle

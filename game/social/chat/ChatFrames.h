#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/records/ChatMessageDTO.h"
#include "game/records/ChatMessageTypes.h"

namespace quendle {

// The guild chat's frames: the Base64 of the enciphered JSON wrapper {messageType, messageData},
// whose messageData is the JSON text of the type's record.
class ChatFrames final {
public:
    // The whole frame for a record, or none when the cipher refuses (its warning is logged).
    static std::optional<std::string> Write(ChatMessageTypes type, const BaseChatMessageDTO& record,
                                            std::string_view key, std::string_view iv);

    // The wrapper a frame holds, or none (with one warning) when it does not decipher or is not a
    // wrapper.
    static std::optional<ChatMessageWrapperDTO> ReadWrapper(std::string_view frame, std::string_view key,
                                                            std::string_view iv);
    static std::optional<ChatMessageWrapperDTO> ParseWrapper(std::string_view plainText);

    // The type's record read from its JSON text: an empty base record for a type this client does
    // not know, none when the text is not the type's record.
    static std::shared_ptr<const BaseChatMessageDTO> ReadRecord(ChatMessageTypes type, std::string_view data);
    // As ReadRecord for the welcome, whose history the caller walks.
    static std::optional<WelcomeChatMessageDTO> ReadWelcome(std::string_view data);

    static bool IsKnown(ChatMessageTypes type);
};

}  // namespace quendle

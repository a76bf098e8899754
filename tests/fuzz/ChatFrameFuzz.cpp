// The guild chat's frame reader: Base64, the cipher, the wrapper and the typed record, as
// ChatFrames reads every text frame the chat service sends. The first byte picks what the rest
// is: the frame as it arrives (even), or the wrapper's plain text, enciphered here with the
// input's own key so that the reader gets past the cipher (odd). What must hold: a frame reads
// to the wrapper its plain text parses to; a wrapper's record, when it reads, writes back to a
// text that reads to the same record; and no warning quotes what the frame held.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "game/social/chat/ChatFrames.h"
#include "game/social/chat/Cipher.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using namespace quendle;

constexpr const char* Key = "Kx7gqTRw2pLm9sVb4nCd8fHj";
constexpr const char* Iv = "Zt3wQ9aB";

void CheckRecord(ChatMessageTypes type, const std::string& data) {
    if (type == ChatMessageTypes::WelcomeChat) {
        const auto welcome = ChatFrames::ReadWelcome(data);
        if (!welcome) {
            return;
        }
        const auto again = ChatFrames::ReadWelcome(welcome->ToJson());
        FUZZ_CHECK(again && again->ToJson() == welcome->ToJson(), "a welcome did not read back: " + data);
        for (const ChatMessageWrapperDTO& entry : welcome->chatHistory) {
            if (entry.messageType != ChatMessageTypes::WelcomeChat) {
                CheckRecord(entry.messageType, entry.messageData);
            }
        }
        return;
    }
    const auto record = ChatFrames::ReadRecord(type, data);
    if (!record) {
        FUZZ_CHECK(ChatFrames::IsKnown(type), "an unknown type gave no empty record");
        return;
    }
    const auto again = ChatFrames::ReadRecord(type, record->ToJson());
    FUZZ_CHECK(again && again->ToJson() == record->ToJson(), "a record did not read back: " + data);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const bool plain = (input.Byte() & 1) != 0;
    const std::string text(input.Rest());
    const std::string frame = plain ? Cipher::Encrypt(text, Key, Iv).value_or("") : text;

    engine::LogCapture log;
    const auto wrapper = ChatFrames::ReadWrapper(frame, Key, Iv);
    if (plain) {
        const auto expected = ChatFrames::ParseWrapper(text);
        FUZZ_CHECK(wrapper.has_value() == expected.has_value() && (!wrapper || *wrapper == *expected),
                   "the frame did not read to its plain text's wrapper: " + text);
    }
    if (wrapper) {
        const auto again = ChatFrames::ParseWrapper(engine::RecordJson::ToText(*wrapper));
        FUZZ_CHECK(again && *again == *wrapper, "a wrapper did not read back");
        CheckRecord(wrapper->messageType, wrapper->messageData);
    }
    // Warnings name sizes and reasons only; a text with a brace in it is never one of their words.
    if (text.size() >= 8 && text.find('{') != std::string::npos) {
        for (const auto& line : log.Lines()) {
            FUZZ_CHECK(line.message.find(text) == std::string::npos,
                       "a warning quotes the frame: " + line.message);
        }
    }
    return 0;
}

/*
 * Checks ChatFrames without a connection: the exact JSON it writes, the record it reads for each
 * type, and its refusal of frames that hold no wrapper. Written frames are deciphered again with
 * the same key and IV, so the expectations can be plain text.
 */
#include "game/social/chat/ChatFrames.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/LogCapture.h"
#include "game/social/chat/Cipher.h"

namespace quendle {
namespace {

constexpr const char* Key = "0123456789abcdefghijklmn";
constexpr const char* Iv = "12345678";

// Dereferences both results unchecked, so it suits only records and keys the cipher accepts.
std::string Plain(ChatMessageTypes type, const BaseChatMessageDTO& record) {
    return *Cipher::Decrypt(*ChatFrames::Write(type, record, Key, Iv), Key, Iv);
}

// Covers double escaping: the quote in Ni"ck gets one backslash in the record's JSON, and the
// wrapper then escapes both the backslash and the quote, which gives three backslashes before the
// quote.
TEST(ChatFramesTest, WritesTheWrapperWithTheRecordOfItsOwnTypeAsAnEscapedString) {
    EXPECT_EQ(
        Plain(ChatMessageTypes::UpdateChat, UpdateChatMessageDTO("u1", "Ni\"ck", "hi+there")),
        R"({"messageType":4,"messageData":"{\"senderId\":\"u1\",\"senderName\":\"Ni\\\"ck\",\"message\":\"hi+there\"}"})");
    EXPECT_EQ(Plain(ChatMessageTypes::LeaveGuild, LeaveGuildMessageDTO("u1", "Nick")),
              R"({"messageType":6,"messageData":"{\"senderId\":\"u1\",\"senderName\":\"Nick\"}"})");
    EXPECT_EQ(
        Plain(ChatMessageTypes::JoinChat, JoinChatMessageDTO("u2", "B", "B")),
        R"({"messageType":2,"messageData":"{\"senderId\":\"u2\",\"senderName\":\"B\",\"userName\":\"B\"}"})");
}

TEST(ChatFramesTest, ReadsEachTypesRecordAndAnUnknownTypeAsAnEmptyBaseRecord) {
    const auto chat = ChatFrames::ReadRecord(ChatMessageTypes::UpdateChat,
                                             R"({"senderId":"u1","senderName":"A","message":"m"})");
    ASSERT_TRUE(chat);
    // The cast succeeds only if the record was made as its own type and not cut down to the base.
    const auto* update = dynamic_cast<const UpdateChatMessageDTO*>(chat.get());
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->message, "m");
    EXPECT_EQ(update->senderName, "A");
    // Starts at 2 because the welcome, type 1, is tried separately below. An empty object is a
    // valid record for each of these types, so missing members are no failure.
    for (int type = 2; type <= 9; ++type) {
        EXPECT_TRUE(ChatFrames::ReadRecord(static_cast<ChatMessageTypes>(type), "{}")) << type;
        // A record that is not an object, or a member of the wrong kind, is no record.
        EXPECT_FALSE(ChatFrames::ReadRecord(static_cast<ChatMessageTypes>(type), "[]")) << type;
        EXPECT_FALSE(ChatFrames::ReadRecord(static_cast<ChatMessageTypes>(type), R"({"senderId":5})"))
            << type;
    }
    // The text is not JSON, which shows that an unknown type's data is never parsed.
    const auto unknown = ChatFrames::ReadRecord(static_cast<ChatMessageTypes>(42), "not even JSON");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->ToJson(), R"({"senderId":"","senderName":""})");

    const auto welcome = ChatFrames::ReadWelcome(R"({"onlineUserCount":3})");
    ASSERT_TRUE(welcome);
    // A welcome without a history reads as one with an empty history.
    EXPECT_TRUE(welcome->chatHistory.empty());
    EXPECT_EQ(welcome->onlineUserCount, 3);
}

TEST(ChatFramesTest, AFrameThatIsNoWrapperIsRefusedWithOneWarningThatQuotesNothing) {
    const std::string notWrapper = *Cipher::Encrypt(R"({"messageType":"secret chat"})", Key, Iv);
    const std::string notJson = *Cipher::Encrypt("secret chat", Key, Iv);
    // One frame for each layer: a wrapper member of the wrong kind, text that is not JSON, and
    // text that was never enciphered.
    for (const std::string& frame : {notWrapper, notJson, std::string("secret chat")}) {
        engine::LogCapture log;
        EXPECT_FALSE(ChatFrames::ReadWrapper(frame, Key, Iv));
        // Counts all lines, so a second warning from another layer would fail here too.
        ASSERT_EQ(log.Lines().size(), 1U);
        EXPECT_FALSE(log.Contains("secret"));
    }
}

}  // namespace
}  // namespace quendle

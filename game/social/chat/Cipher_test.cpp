/*
 * Checks the cipher against a second implementation, the chat room peer, and against input it must
 * refuse. The round trips cover both key lengths and go both ways between the two sides. The
 * refusals run as a table of calls, each under its own log capture, so that the empty result and
 * the warning are checked together.
 */
#include "game/social/chat/Cipher.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/LogCapture.h"
#include "tests/peers/ChatRoomPeer.h"

namespace quendle {
namespace {

// The two keys are 16 and 24 bytes, the two accepted lengths. Their 8-byte parts all differ, since
// a key with equal parts is refused.
constexpr const char* TwoKey = "0123456789abcdef";
constexpr const char* ThreeKey = "Q7ieWkA3Q7cXnUo2bvgCdLJA";
constexpr const char* Iv = "mVO0ABrA";

// The chat service deciphers with its own OpenSSL calls, so both sides are checked apart.
TEST(CipherTest, BothKeyLengthsRoundTripAndMatchTheServicesOwnDeciphering) {
    for (const std::string key : {TwoKey, ThreeKey}) {
        const peers::ChatRoomPeer service(key, Iv);
        // The empty text and the 8-byte one end on a block boundary, where PKCS#7 adds a whole
        // block, so "exactly8" becomes 16 bytes. The last text brings in multi-byte UTF-8.
        for (const std::string text : {"", "hello", "exactly8", "\xc3\xa9t\xc3\xa9 \xf0\x9f\x8e\xae"}) {
            const auto encrypted = Cipher::Encrypt(text, key, Iv);
            ASSERT_TRUE(encrypted) << key.size() << " " << text;
            EXPECT_EQ(service.Decipher(*encrypted), text);
            EXPECT_EQ(Cipher::Decrypt(*encrypted, key, Iv), text);
            EXPECT_EQ(Cipher::Decrypt(*service.Encipher(text), key, Iv), text);
        }
        // One whole block of padding.
        EXPECT_EQ(Cipher::Encrypt("", key, Iv)->size(), 12U);
    }
}

TEST(CipherTest, RefusedInputGivesNoneWithOneWarningThatHoldsNoSecret) {
    // Made before a capture starts. Only the wrong-key case and the weak-key decryption use it;
    // the other cases ignore their argument.
    const std::string frame = *Cipher::Encrypt("a secret line", ThreeKey, Iv);
    const struct {
        const char* name;
        std::optional<std::string> (*call)(const std::string& frame);
    } cases[] = {
        {"short key", [](const std::string&) { return Cipher::Encrypt("a secret line", "short", Iv); }},
        {"20-byte key",
         [](const std::string&) { return Cipher::Encrypt("a secret line", "01234567890123456789", Iv); }},
        {"short IV", [](const std::string&) { return Cipher::Encrypt("a secret line", ThreeKey, "1234"); }},
        {"equal halves",
         [](const std::string&) { return Cipher::Encrypt("a secret line", "abcdefghabcdefgh", Iv); }},
        // Equal but for the parity bits ('a' 0x61 and '`' 0x60).
        {"equal without parity",
         [](const std::string&) { return Cipher::Encrypt("a secret line", "abcdefgh`bcdefgh", Iv); }},
        {"K2 equals K3",
         [](const std::string&) { return Cipher::Encrypt("a secret line", "01234567abcdefghabcdefgh", Iv); }},
        {"not Base64", [](const std::string&) { return Cipher::Decrypt("not base64!", ThreeKey, Iv); }},
        {"Base64 of no whole block",
         [](const std::string&) { return Cipher::Decrypt("AAAA", ThreeKey, Iv); }},
        {"wrong key: bad padding", [](const std::string& f) { return Cipher::Decrypt(f, TwoKey, Iv); }},
        {"decrypt with a weak key",
         [](const std::string& f) { return Cipher::Decrypt(f, "abcdefghabcdefgh", Iv); }},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(c.call(frame)) << c.name;
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1U) << c.name;
        EXPECT_EQ(lines[0].type, engine::LogType::Warning) << c.name;
        // Only the start of the operation's name is matched, because the table holds both Encrypt
        // and Decrypt calls.
        EXPECT_NE(lines[0].message.find("\n\nCipher."), std::string::npos) << c.name;
        // "abcdefgh" is the repeated part of the weak keys, so a warning that quoted such a key
        // would be caught too.
        for (const char* secret : {"a secret line", ThreeKey, TwoKey, Iv, "abcdefgh"}) {
            EXPECT_EQ(lines[0].message.find(secret), std::string::npos) << c.name;
        }
    }
}

TEST(CipherTest, CheckKeyNamesWhyAKeyCannotBeUsed) {
    EXPECT_FALSE(Cipher::CheckKey(ThreeKey, Iv));
    EXPECT_FALSE(Cipher::CheckKey(TwoKey, Iv));
    EXPECT_TRUE(Cipher::CheckKey("", Iv));
    EXPECT_TRUE(Cipher::CheckKey(ThreeKey, ""));
    EXPECT_TRUE(Cipher::CheckKey("abcdefghabcdefgh", Iv));
}

}  // namespace
}  // namespace quendle

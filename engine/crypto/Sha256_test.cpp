#include "engine/crypto/Sha256.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Hex.h"

namespace engine {
namespace {

struct DigestCase {
    std::string input;
    std::string_view expectedHex;
};

// The FIPS 180 examples, the empty message and the one-million-"a" message.
TEST(Sha256, MatchesPublishedDigests) {
    const DigestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const DigestCase& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 20));
        EXPECT_EQ(Sha256::HashHex(c.input), c.expectedHex);
        EXPECT_EQ(Hex::Encode(Sha256::Hash(AsBytes(c.input))), c.expectedHex);
    }
}

TEST(Sha256, HashesTheUtf8BytesOfText) {
    // "é" is C3 A9 in UTF-8; hashing the two bytes directly must agree with hashing the text.
    const Bytes bytes = {0xC3, 0xA9};
    EXPECT_EQ(Sha256::HashHex("\xC3\xA9"), Hex::Encode(Sha256::Hash(bytes)));
}

}  // namespace
}  // namespace engine

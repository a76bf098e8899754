#include "engine/crypto/Keccak256.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct DigestCase {
    std::string input;
    std::string_view expectedHex;
};

// Published values for "" and "abc" and the ERC-20 transfer selector (a9059cbb), plus lengths at
// the 136-byte block boundary from an independent implementation.
TEST(Keccak256, MatchesKnownDigests) {
    const DigestCase cases[] = {
        {"", "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"},
        {"abc", "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45"},
        {"transfer(address,uint256)", "a9059cbb2ab09eb219583f4a59a5d0623ade346d962bcd4e46b11da047c9049b"},
        {std::string(135, 'a'), "34367dc248bbd832f4e3e69dfaac2f92638bd0bbd18f2912ba4ef454919cf446"},
        {std::string(136, 'a'), "a6c4d403279fe3e0af03729caada8374b5ca54d8065329a3ebcaeb4b60aa386e"},
        {std::string(200, 'a'), "96ea54061def936c4be90b518992fdc6f12f535068a256229aca54267b4d084d"},
    };
    for (const DigestCase& c : cases) {
        SCOPED_TRACE(c.input.size());
        EXPECT_EQ(Keccak256::HashHex(c.input), c.expectedHex);
    }
}

}  // namespace
}  // namespace engine

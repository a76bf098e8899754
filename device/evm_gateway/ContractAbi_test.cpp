/*
 * Checks ABI lookup, call encoding and answer decoding against literal expected texts, with no
 * network. Most tests find a function in the shipped ABI by name and input count, then encode
 * arguments or decode a hand-built answer with the entry found. Inputs that must fail sit in
 * tables beside the good ones, so each limit is tried from both sides where it matters, such as
 * the largest uint256 and the number after it.
 */
#include "device/evm_gateway/ContractAbi.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"

namespace device {
namespace {

std::string ShippedAbi() {
    return engine::Resources::LoadText("Omnara/NftTokenAbi");
}

// Left-pads hex digits with zeros to 64, one 32-byte ABI word: Word("2a") is 62 zeros and then
// "2a". The input may have at most 64 digits, as the unsigned subtraction would wrap for a longer
// one.
std::string Word(const std::string& hex) {
    return std::string(64 - hex.size(), '0') + hex;
}

// The selectors are written out rather than computed, so a change in the signature text, even a
// space after a comma, shows up as a different hash.
TEST(ContractAbiTest, TheShippedAbiGivesThePublishedSelectors) {
    const struct {
        const char* function;
        std::size_t inputs;
        const char* signature;
        const char* selector;
    } cases[] = {
        {"balanceOf", 1, "balanceOf(address)", "70a08231"},
        {"ownerOf", 1, "ownerOf(uint256)", "6352211e"},
        {"tokenURI", 1, "tokenURI(uint256)", "c87b56dd"},
        {"getAssociationCount", 1, "getAssociationCount(address)", "d23ff963"},
        {"getAssociationByAddressIndex", 2, "getAssociationByAddressIndex(address,uint256)", "5b452c96"},
        {"getAddressAssociations", 1, "getAddressAssociations(address)", "0d0fd208"},
        {"gameplayLock", 0, "gameplayLock()", "f19f8d5a"},
        {"items", 1, "items(uint256)", "bfb231d2"},
    };
    const std::string abi = ShippedAbi();
    for (const auto& c : cases) {
        const auto function = AbiFunction::Find(abi, c.function, c.inputs);
        // Must stop the test here, because the lines below dereference the result.
        ASSERT_TRUE(function) << c.function << ": " << function.Error();
        EXPECT_EQ(function->Signature(), c.signature);
        EXPECT_EQ(function->SelectorHex(), c.selector) << c.function;
    }
}

TEST(ContractAbiTest, ArgumentsAreEncodedAsWordsOrRefused) {
    const auto byIndex = AbiFunction::Find(ShippedAbi(), "getAssociationByAddressIndex", 2);
    ASSERT_TRUE(byIndex);
    const auto data = byIndex->EncodeCall({"0x00000000000000000000000000000000000C0FFE", "258"});
    ASSERT_TRUE(data) << data.Error();
    // 258 is 0x102. The address was passed with upper-case digits and is expected in lower case.
    EXPECT_EQ(*data, "0x5b452c96" + Word("c0ffe") + Word("102"));

    const auto max = byIndex->EncodeCall(
        {"0x00000000000000000000000000000000000c0ffe",
         "115792089237316195423570985008687907853269984665640564039457584007913129639935"});
    ASSERT_TRUE(max);
    // The second argument starts at character 74: 2 for "0x", 8 for the selector and 64 for the
    // first word. 2^256 - 1 fills its word with f.
    EXPECT_EQ(max->substr(74), std::string(64, 'f'));

    // Each row spoils one argument and keeps the other valid, so a refusal can only come from the
    // spoiled one. The last number is one more than the largest accepted above.
    const struct {
        const char* address;
        const char* index;
    } refused[] = {
        {"0x0000000000000000000000000000000000c0ffe", "1"},    // 39 digits
        {"00000000000000000000000000000000000000c0ffe", "1"},  // no 0x
        {"0x00000000000000000000000000000000000c0ffg", "1"},   // not hex
        {"0x00000000000000000000000000000000000c0ffe", "-1"},
        {"0x00000000000000000000000000000000000c0ffe", "1.0"},
        {"0x00000000000000000000000000000000000c0ffe", "1,000"},
        {"0x00000000000000000000000000000000000c0ffe", " 1"},
        {"0x00000000000000000000000000000000000c0ffe", ""},
        {"0x00000000000000000000000000000000000c0ffe", "0x10"},
        {"0x00000000000000000000000000000000000c0ffe",
         "115792089237316195423570985008687907853269984665640564039457584007913129639936"},  // 2^256
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(byIndex->EncodeCall({c.address, c.index})) << c.address << " " << c.index;
    }
    // One argument for a function with two inputs: the count must match too.
    EXPECT_FALSE(byIndex->EncodeCall({"0x00000000000000000000000000000000000c0ffe"}));
}

TEST(ContractAbiTest, AnswersReadInTheirTextForms) {
    const std::string abi = ShippedAbi();
    // Folds success and failure into one string, so that a failure in the tables below prints its
    // reason. It adds the "0x", which the callers leave out.
    const auto read = [&](const char* function, std::size_t inputs, const std::string& hex) {
        const auto found = AbiFunction::Find(abi, function, inputs);
        EXPECT_TRUE(found) << function;
        const auto value = found->DecodeAnswer("0x" + hex);
        return value ? *value : "failed: " + value.Error();
    };
    EXPECT_EQ(read("getAssociationCount", 1, Word("2a")), "42");
    EXPECT_EQ(read("getAssociationCount", 1, std::string(64, 'f')),
              "115792089237316195423570985008687907853269984665640564039457584007913129639935");
    // An address is the low 20 bytes of its word, and the answer gives them in lower case.
    EXPECT_EQ(read("ownerOf", 1, Word("00000000000000000000000000000000000BeEf1")),
              "0x00000000000000000000000000000000000beef1");
    EXPECT_EQ(read("gameplayLock", 0, Word("e10")), "3600");
    // A string answer starts with an offset: 0x20 points 32 bytes in, just past the offset word
    // itself. There stands the length, 3, then the bytes 61 62 63 filled up with 58 zero digits to
    // a whole word.
    EXPECT_EQ(read("tokenURI", 1, Word("20") + Word("3") + "616263" + std::string(58, '0')), "abc");
    // With length 0 no data word has to follow.
    EXPECT_EQ(read("tokenURI", 1, Word("20") + Word("0")), "");
    // An array has the same layout, with the element count in place of the byte length and one
    // word per element: 7, then 0xc for 12.
    EXPECT_EQ(read("getAddressAssociations", 1, Word("20") + Word("2") + Word("7") + Word("c")),
              R"(["7","12"])");
    EXPECT_EQ(read("getAddressAssociations", 1, Word("20") + Word("0")), "[]");
    // Five fixed-size outputs take one word each in order, without offsets. 0x174876e800 is
    // 100000000000; numbers stay quoted texts while the bool is a bare true.
    EXPECT_EQ(
        read("items", 1, Word("174876e800") + Word("1") + Word("0") + Word("0") + Word("1")),
        R"({"dob":"100000000000","summonCount":"1","lastSummoned":"0","summonedFrom":"0","summoned":true})");

    // Each answer breaks one rule. 0x100000000 is 2^32, one past the largest uint32. Offset 0x40
    // equals the answer's 64 bytes, so no length word is left to read there. Length 0x21 asks for
    // 33 bytes where 32 remain.
    const struct {
        const char* function;
        std::size_t inputs;
        std::string hex;
    } broken[] = {
        {"getAssociationCount", 1, ""},                          // "0x", a revert without data
        {"getAssociationCount", 1, Word("1").substr(2)},         // short of a word
        {"getAssociationCount", 1, Word("1") + "00"},            // past a word
        {"getAssociationCount", 1, std::string(63, '0') + "g"},  // not hex
        {"gameplayLock", 0, Word("100000000")},                  // past uint32
        {"ownerOf", 1, Word("1" + std::string(40, '0'))},        // past 20 bytes
        {"items", 1, Word("1") + Word("1") + Word("0") + Word("0") + Word("2")},  // bool 2
        {"tokenURI", 1, Word("40") + Word("3")},                                  // offset past the end
        {"tokenURI", 1, Word("20") + Word("21") + Word("61")},                    // string past the end
        {"tokenURI", 1, Word("20") + std::string(64, 'f')},                       // huge length
        {"getAddressAssociations", 1, Word("20") + Word("3") + Word("1")},        // array past the end
    };
    for (const auto& c : broken) {
        // Checks only that decoding failed; the wording of the reason is left open.
        EXPECT_TRUE(read(c.function, c.inputs, c.hex).starts_with("failed: ")) << c.function << " " << c.hex;
    }
}

TEST(ContractAbiTest, LookupsAndArgumentTextsFailWithTheirReason) {
    const std::string abi = ShippedAbi();
    EXPECT_FALSE(AbiFunction::Find(abi, "transfer", 2));
    EXPECT_FALSE(AbiFunction::Find(abi, "Transfer", 3));  // an event
    EXPECT_FALSE(AbiFunction::Find(abi, "ownerOf", 2));
    EXPECT_FALSE(AbiFunction::Find("{", "ownerOf", 1));
    EXPECT_FALSE(AbiFunction::Find(R"({"name":"ownerOf"})", "ownerOf", 1));
    // A type outside the supported set already fails the lookup, before there are arguments to
    // encode.
    EXPECT_FALSE(AbiFunction::Find(
        R"([{"type":"function","name":"f","inputs":[{"name":"a","type":"bytes32"}],"outputs":[]}])", "f", 1));

    // The text here is two quote characters, a JSON empty string. A text of no characters at all
    // is refused in the loop below.
    const auto none = ReadCallArguments(R"("")");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    const auto two = ReadCallArguments(R"(["0xabc","3"])");
    ASSERT_TRUE(two);
    EXPECT_EQ(*two, (std::vector<std::string>{"0xabc", "3"}));
    // Elements must be JSON strings, so the number 3 fails where "3" passes, and one null spoils
    // the whole array.
    for (const char* text : {"", "[3]", R"("x")", "null", "{}", R"(["a",null])"}) {
        EXPECT_FALSE(ReadCallArguments(text)) << text;
    }
}

}  // namespace
}  // namespace device

/*
 * Exercises the codec with a generated struct: a full round trip, the exact bytes of a small
 * message, both message header forms, and input or output that breaks the limits. Read reports
 * failure as false with a text and a logged warning, whereas Write lets the exception through, and
 * the tests check each side accordingly.
 */
#include "engine/net/ThriftCodec.h"

#include <gtest/gtest.h>

#include "ThriftSmoke_types.h"
#include "engine/log/LogCapture.h"

namespace engine {
namespace {

using quendle::smoke::Score;

// Covers multi-byte text, the extremes of a 64-bit integer, an empty map key and value, and bytes
// that are not text. The blob states its length because a plain literal would end at its leading
// zero byte.
Score FullScore() {
    Score score;
    score.__set_player("Zoë \"the wall\"");
    score.__set_points(-42);
    score.__set_history({0, -1, INT64_MAX, INT64_MIN});
    score.__set_tags({{"", ""}, {"mode", "endless"}});
    score.__set_blob(std::string("\0\x01\xff\x80", 4));
    return score;
}

TEST(ThriftCodecTest, StructRoundTripsThroughMemory) {
    const ThriftCodec codec;
    const Score sent = FullScore();

    const std::string bytes = codec.Write(sent);
    Score received;
    ASSERT_TRUE(codec.Read(bytes, received, "Score"));

    EXPECT_EQ(received, sent);
    EXPECT_TRUE(received.__isset.blob);
}

TEST(ThriftCodecTest, UnsetFieldsAreNotWritten) {
    const ThriftCodec codec;
    Score onlyPoints;
    onlyPoints.__set_points(7);

    // Field header (type i32, id 2), the value, then the stop byte.
    EXPECT_EQ(codec.Write(onlyPoints), std::string("\x08\x00\x02\x00\x00\x00\x07\x00", 8));
}

TEST(ThriftCodecTest, WritesStrictAndReadsOldUnversionedHeaders) {
    const ThriftCodec codec;
    auto out = codec.NewWriteBuffer();
    codec.NewProtocol(out)->writeMessageBegin("Submit", apache::thrift::protocol::T_CALL, 1);
    const std::string strict = ThriftCodec::Contents(*out);
    // The set top bit marks a versioned header: 0x8001 is the version and the last byte, 1, is
    // T_CALL.
    EXPECT_EQ(strict.substr(0, 4), std::string("\x80\x01\x00\x01", 4));

    // Pre-versioned form: name length, name, type byte, sequence id.
    const std::string old =
        std::string("\x00\x00\x00\x06", 4) + "Submit" + "\x02" + std::string("\x00\x00\x00\x05", 4);
    std::string name;
    apache::thrift::protocol::TMessageType type{};
    std::int32_t seqid = 0;
    // The first four bytes give 6, which is not negative, so the lenient reader takes them as the
    // name's length. Type byte 2 is T_REPLY.
    codec.NewProtocol(codec.NewReadBuffer(old))->readMessageBegin(name, type, seqid);
    EXPECT_EQ(name, "Submit");
    EXPECT_EQ(type, apache::thrift::protocol::T_REPLY);
    EXPECT_EQ(seqid, 5);
}

TEST(ThriftCodecTest, HostileSizesFailWithoutAllocating) {
    const ThriftCodec codec(ThriftLimits{.maxMessageBytes = 1024, .maxContainerElements = 100});
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The map claims 256 entries against a limit of 100, and 0xfffffffe is a length of -2. Twenty
    // bytes cannot hold the full score, whose history values alone take 32. The 2048 zeros are
    // refused for their size before decoding; otherwise the first one would pass as a stop byte.
    const Case cases[] = {
        // Field 1 (string) claiming 2 GiB.
        {"string length", std::string("\x0b\x00\x01\x7f\xff\xff\xff", 7) + "abc"},
        // Field 3 (list<i64>) claiming 2^31-1 elements.
        {"list length", std::string("\x0f\x00\x03\x0a\x7f\xff\xff\xff", 8)},
        // Field 4 (map<string,string>) claiming more entries than the limit.
        {"map length", std::string("\x0d\x00\x04\x0b\x0b\x00\x00\x01\x00", 9)},
        {"negative length", std::string("\x0b\x00\x01\xff\xff\xff\xfe", 7)},
        {"truncated", codec.Write(FullScore()).substr(0, 20)},
        {"over the message limit", std::string(2048, '\0')},
        // An empty reply body.
        {"no bytes", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Score score;
        std::string error;

        EXPECT_FALSE(codec.Read(c.bytes, score, "Score", &error));

        EXPECT_NE(error.find("Thrift: cannot decode Score: "), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(LogType::Warning, "Thrift: cannot decode Score"));
    }
}

TEST(ThriftCodecTest, WritingPastTheMessageLimitFails) {
    const ThriftCodec codec(ThriftLimits{.maxMessageBytes = 64, .maxContainerElements = 100});
    Score big;
    // The name's 100 bytes alone exceed the 64 allowed for the whole message.
    big.__set_player(std::string(100, 'p'));

    EXPECT_THROW(codec.Write(big), apache::thrift::TException);
}

}  // namespace
}  // namespace engine

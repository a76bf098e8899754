/*
 * Checks how Json parses, dumps and looks up members, mostly by feeding it literal text and
 * comparing the output or the error. Malformed input is expected to come back as a failed result
 * whose message gives the kind of error without the offending text. Reading the value of such a
 * result must end the process, which the death test observes from outside.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, ParseKeepsDocumentOrderAndDumpIsCompact) {
    auto parsed = Json::Parse(R"( { "zeta" : 1, "alpha" : [ "x", 2.5 ], "mid" : { "b" : null } } )");
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ(Json::Dump(*parsed), R"({"zeta":1,"alpha":["x",2.5],"mid":{"b":null}})");
    EXPECT_EQ(Json::DumpIndented(JsonValue::parse(R"({"a":1})")), "{\n  \"a\": 1\n}");
}

TEST(Json, ParseFailureIsAValueWithThePlace) {
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "\"\xFF\""}) {
        auto parsed = Json::Parse(text);
        ASSERT_FALSE(parsed) << text;
        EXPECT_TRUE(parsed.Error().starts_with("invalid JSON: parse error at line 1")) << parsed.Error();
    }
}

TEST(Json, NumbersADoubleCannotHoldAreAFailedParse) {
    for (const char* text : {R"({"score":1e400})", "-1e400", "[1, 2E+999]"}) {
        auto parsed = Json::Parse(text);
        ASSERT_FALSE(parsed) << text;
        EXPECT_TRUE(parsed.Error().starts_with("invalid JSON: number overflow")) << parsed.Error();
    }
    // Too small to hold is zero, not a failure.
    auto tiny = Json::Parse("1e-400");
    ASSERT_TRUE(tiny) << tiny.Error();
    EXPECT_EQ(tiny->get<double>(), 0.0);
}

TEST(Json, AFailureNamesThePlaceButQuotesNoneOfTheText) {
    struct Case {
        const char* text;
        const char* quoted;  // the part the parser broke off at
    };
    // A reply cut mid-string, an unescaped line break, a bad escape, a number past a double's range.
    for (const Case& c :
         {Case{R"({"userId":"uid-4711)", "uid-4711"}, Case{"{\"token\":\"tok-4711\n\"}", "tok-4711"},
          Case{R"({"key":"key-4711\q"})", "key-4711"}, Case{R"({"n":4711e99999})", "4711"}}) {
        auto parsed = Json::Parse(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_TRUE(parsed.Error().starts_with("invalid JSON: parse error at line ") ||
                    parsed.Error() == "invalid JSON: number overflow")
            << parsed.Error();
        // The messages of nlohmann's exceptions quote the last token read, which could carry an id
        // or a key into a log, so none of it may appear here.
        EXPECT_EQ(parsed.Error().find(c.quoted), std::string::npos) << parsed.Error();
    }
}

// JsonResult is the engine's Result: a failure has no value to read.
TEST(JsonDeathTest, ReadingTheValueOfAFailedParseStopsTheProgram) {
    auto failed = Json::Parse("{");
    const auto& constant = failed;
    const char* reason = "value read from a failure: invalid JSON: parse error";
    // Each statement dies in a child process, so failed is still intact for the next check; reason
    // is matched against what the child wrote to stderr.
    EXPECT_DEATH((void)failed.Value(), reason);
    EXPECT_DEATH((void)constant.Value(), reason);
    EXPECT_DEATH((void)*failed, reason);
    EXPECT_DEATH((void)failed->is_null(), reason);
    EXPECT_DEATH((void)constant->is_null(), reason);
    auto parsed = Json::Parse("[1]");
    EXPECT_EQ(parsed->size(), 1u);
    EXPECT_EQ(parsed.Value(), *parsed);
}

TEST(Json, GetReturnsTheMemberOnlyWhenItHasTheAskedType) {
    auto object =
        JsonValue::parse(R"({"n":-3,"big":9007199254740993,"f":0.25,"s":"text","b":true,"o":{"k":1}})");
    EXPECT_EQ(Json::Get(object, "n", 0), -3);
    // This is 2^53 + 1, which a double would round to 9007199254740992, so an equal result shows
    // that no precision was lost on the way.
    EXPECT_EQ(Json::Get<std::int64_t>(object, "big", 0), 9007199254740993);
    EXPECT_EQ(Json::Get(object, "big", 7), 7);  // out of int range
    // A negative number does not wrap to unsigned; the fallback comes back.
    EXPECT_EQ(Json::Get<unsigned>(object, "n", 9u), 9u);
    EXPECT_EQ(Json::Get(object, "f", 0.0), 0.25);
    // An integer does convert to a floating-point type, here -3 to -3.0f.
    EXPECT_EQ(Json::Get(object, "n", 0.0f), -3.0f);
    EXPECT_EQ(Json::Get<std::string>(object, "s", ""), "text");
    EXPECT_EQ(Json::Get<std::string>(object, "n", "fallback"), "fallback");
    EXPECT_EQ(Json::Get(object, "b", false), true);
    EXPECT_EQ(Json::Get(object, "s", false), false);
    EXPECT_EQ(Json::Get(object, "missing", 11), 11);
    EXPECT_EQ(Json::Get(object, "o", JsonValue()), JsonValue::parse(R"({"k":1})"));
    // An array has no named members, so the lookup gives the fallback rather than an error.
    EXPECT_EQ(Json::Get(JsonValue::parse("[1]"), "n", 5), 5);
}

TEST(Json, DumpNeverThrowsOnBadText) {
    // The default nlohmann dump throws on the byte FF; here it must become U+FFFD, written EF BF
    // BD, with both neighbours kept.
    JsonValue value = {{"k", std::string("a\xFFz")}};
    EXPECT_EQ(Json::Dump(value), "{\"k\":\"a\xEF\xBF\xBDz\"}");
}

}  // namespace
}  // namespace engine

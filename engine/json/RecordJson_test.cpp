/*
 * Checks RecordJson by writing sample records to text, reading text back into them and comparing
 * values or messages. The records at the top cover the ways to declare fields: plain, nested, with
 * a base, private and by hand. Several have start values other than zero, because FromText must
 * clear them for missing members while Overwrite must keep what the object holds.
 */
#include "engine/json/RecordJson.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

enum class Kind { Plain = 0, Steel = 33 };

struct Cell {
    int x = 0;
    int y = 0;
    Kind kind = Kind::Plain;
    int health = 0;
    QUENDLE_JSON_FIELDS(Cell, x, y, kind, health)
};

struct Board {
    int level = 1;  // start values a read must not keep
    int version = 7;
    std::vector<Cell> cells;
    QUENDLE_JSON_FIELDS(Board, level, version, cells)
};

struct BaseRequest {
    std::string salt;
    QUENDLE_JSON_FIELDS(BaseRequest, salt)
};

struct JoinRequest : BaseRequest {
    std::string groupId;
    std::vector<std::string> tags;
    Cell favourite;
    std::int64_t stamp = -1;
    QUENDLE_JSON_FIELDS_WITH_BASE(JoinRequest, BaseRequest, groupId, tags, favourite, stamp)
};

// Declares no list of its own, so it inherits JsonSelf as BaseRequest along with the base's
// JsonFields. It still counts as a record, but lost would be neither written nor read; comparing
// JsonSelf with the type itself reveals this.
struct ForgotItsOwn : BaseRequest {
    int lost = 0;
};
static_assert(!JsonAccess::DeclaredBy<ForgotItsOwn>);

// flag and ratio start away from zero, so that reading an empty object shows whether the start
// values were cleared.
struct Numbers {
    bool flag = true;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    float ratio = 0.5f;
    double exact = 0;
    std::map<std::string, int> counts;
    JsonValue extra;
    QUENDLE_JSON_FIELDS(Numbers, flag, big, huge, ratio, exact, counts, extra)
};

struct Floats {
    std::vector<float> values;
    QUENDLE_JSON_FIELDS(Floats, values)
};

// The field list is private along with the fields: the friend line lets JsonAccess call it, and
// the member pointers formed inside the class then work from outside.
class Secretive final {
public:
    void Set(std::string token, int level) {
        _authToken = std::move(token);
        _level = level;
    }
    const std::string& Token() const { return _authToken; }
    int Level() const { return _level; }

private:
    std::string _authToken;
    int _level = 1;
    QUENDLE_JSON_FIELDS(Secretive, _authToken, _level)
};

struct KeywordKey {
    int value = 0;
    friend struct ::engine::JsonAccess;
    using JsonSelf = KeywordKey;
    static constexpr auto JsonFields() {
        return std::make_tuple(MakeJsonField("default", &KeywordKey::value));
    }
};

TEST(RecordJson, WritesCompactInDeclarationOrderWithBaseFieldsFirst) {
    Board board;
    board.level = 12;
    board.version = 0;
    board.cells = {{-4, 6, Kind::Plain, 12}, {0, 9, Kind::Steel, 0}};
    EXPECT_EQ(
        RecordJson::ToText(board),
        R"({"level":12,"version":0,"cells":[{"x":-4,"y":6,"kind":0,"health":12},{"x":0,"y":9,"kind":33,"health":0}]})");

    JoinRequest unset;
    EXPECT_EQ(
        RecordJson::ToText(unset),
        R"({"salt":"","groupId":"","tags":[],"favourite":{"x":0,"y":0,"kind":0,"health":0},"stamp":-1})");

    KeywordKey keyword{5};
    EXPECT_EQ(RecordJson::ToText(keyword), R"({"default":5})");
}

TEST(RecordJson, RoundTripsEveryFieldKindExactly) {
    Numbers numbers;
    numbers.flag = false;
    numbers.big = 17'999'999'999'999'999;  // above 2^53: a trip through double would change it
    numbers.huge = std::numeric_limits<std::uint64_t>::max();
    numbers.ratio = 0.1f;
    numbers.exact = 1.0 / 3.0;
    numbers.counts = {{"a\"b", 1}, {"line\nbreak", -2}};
    numbers.extra = JsonValue::parse(R"({"z":1,"a":[true,null]})");

    std::string text = RecordJson::ToText(numbers);
    EXPECT_EQ(
        text,
        R"({"flag":false,"big":17999999999999999,"huge":18446744073709551615,"ratio":0.1,)"
        R"("exact":0.3333333333333333,"counts":{"a\"b":1,"line\nbreak":-2},"extra":{"z":1,"a":[true,null]}})");

    auto read = RecordJson::FromText<Numbers>(text);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->flag, false);
    EXPECT_EQ(read->big, numbers.big);
    EXPECT_EQ(read->huge, numbers.huge);
    EXPECT_EQ(read->ratio, numbers.ratio);
    EXPECT_EQ(read->exact, numbers.exact);
    EXPECT_EQ(read->counts, numbers.counts);
    EXPECT_EQ(read->extra, numbers.extra);
    EXPECT_EQ(RecordJson::ToText(*read), text);
}

TEST(RecordJson, FloatsAreShortestTextThatReadsBackBitForBit) {
    struct Case {
        float value;
        const char* text;
    };
    // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already 16777216 before
    // it is written. 1e-05 wins over 0.00001 because to_chars picks the shorter form.
    for (auto [value, text] :
         {Case{0.1f, "0.1"}, Case{1.0f, "1"}, Case{-2.5f, "-2.5"}, Case{1e-5f, "1e-05"},
          Case{3.4028235e38f, "3.4028235e+38"}, Case{-0.0f, "-0.0"}, Case{16777217.0f, "16777216"}}) {
        std::string out;
        JsonCodec<float>::Write(out, value);
        EXPECT_EQ(out, text);
    }

    // A sweep across the whole float range, subnormals included, through a full write and read.
    Floats floats;
    // The counter is 64 bits wide because a 32-bit one could never exceed 0xFFFFFFFF and the loop
    // would not end. Stepping by 4093 gives about a million patterns. Infinities and NaNs are left
    // out, as they are written as null and would read back as 0.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 4093) {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (std::isfinite(value)) {
            floats.values.push_back(value);
        }
    }
    auto read = RecordJson::FromText<Floats>(RecordJson::ToText(floats));
    ASSERT_TRUE(read) << read.Error();
    ASSERT_EQ(read->values.size(), floats.values.size());
    for (size_t i = 0; i < floats.values.size(); ++i) {
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read->values[i]),
                  std::bit_cast<std::uint32_t>(floats.values[i]))
            << floats.values[i];
    }
}

TEST(RecordJson, MissingMembersReadAsZeroNotAsStartValues) {
    // The cell lacks y, kind and health, so zeroing has to reach records inside a list, and
    // unknown members are skipped at both levels.
    auto board =
        RecordJson::FromText<Board>(R"({"cells":[{"x":3,"unknown":[1,2]}],"ignored":{"deep":true}})");
    ASSERT_TRUE(board) << board.Error();
    EXPECT_EQ(board->level, 0);
    EXPECT_EQ(board->version, 0);
    ASSERT_EQ(board->cells.size(), 1u);
    EXPECT_EQ(board->cells[0].x, 3);
    EXPECT_EQ(board->cells[0].kind, Kind::Plain);

    // An explicit null reads as the zero value for a string, a list and a nested record alike.
    auto request = RecordJson::FromText<JoinRequest>(R"({"salt":null,"tags":null,"favourite":null})");
    ASSERT_TRUE(request) << request.Error();
    EXPECT_EQ(request->stamp, 0);
    EXPECT_TRUE(request->tags.empty());

    auto numbers = RecordJson::FromText<Numbers>("{}");
    ASSERT_TRUE(numbers);
    EXPECT_FALSE(numbers->flag);
    EXPECT_EQ(numbers->ratio, 0.0f);

    auto secretive = RecordJson::FromText<Secretive>(R"({"_authToken":"t0k"})");
    ASSERT_TRUE(secretive);
    EXPECT_EQ(secretive->Token(), "t0k");
    EXPECT_EQ(secretive->Level(), 0);
}

TEST(RecordJson, OverwriteKeepsWhatTheTextLacksAndNothingOnFailure) {
    JoinRequest request;
    request.salt = "s";
    request.groupId = "g";
    request.favourite.health = 4;
    // The nested record is merged, not replaced: x becomes 2 and health keeps its 4.
    ASSERT_TRUE(RecordJson::Overwrite(R"({"groupId":"h","favourite":{"x":2}})", request));
    EXPECT_EQ(request.salt, "s");
    EXPECT_EQ(request.groupId, "h");
    EXPECT_EQ(request.favourite.x, 2);
    EXPECT_EQ(request.favourite.health, 4);
    EXPECT_EQ(request.stamp, -1);

    // salt is good and stamp is not. Overwrite fills a copy and moves it back only on success, so
    // the new salt is dropped with the copy.
    auto status = RecordJson::Overwrite(R"({"salt":"changed","stamp":"soon"})", request);
    EXPECT_FALSE(status);
    EXPECT_EQ(status.Error(), "stamp: expected an integer, found string");
    EXPECT_EQ(request.salt, "s");
}

TEST(RecordJson, BadInputIsAnErrorValueThatSaysWhere) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Paths grow from the innermost segment outwards: .kind, then [1], then .cells, with the
    // leading dot removed at the end. The first text is 9 characters long, so its end is reported
    // at column 10. 1e400 fails in the parser, before a field is read, so its message has no path.
    // 2147483648 is one more than a 32-bit int holds.
    for (auto [text, error] : {
             Case{R"({"level":)", "invalid JSON: parse error at line 1, column 10"},
             Case{"", "invalid JSON"},
             Case{R"({"level":1,"cells":[{"health":1e400}]})", "invalid JSON: number overflow"},
             Case{"null", "expected an object, found null"},
             Case{"[1]", "expected an object, found array"},
             Case{R"({"cells":[{},{"kind":"steel"}]})", "cells[1].kind: expected an integer, found string"},
             Case{R"({"cells":{}})", "cells: expected an array, found object"},
             Case{R"({"level":2147483648})", "level: integer 2147483648 is out of range"},
             Case{R"({"level":1.5})", "level: expected an integer, found 1.5"},
             Case{R"({"level":true})", "level: expected an integer, found boolean"},
         }) {
        auto read = RecordJson::FromText<Board>(text);
        ASSERT_FALSE(read) << text;
        EXPECT_TRUE(read.Error().starts_with(error)) << text << " -> " << read.Error();
    }
    auto wholeFloat = RecordJson::FromText<Board>(R"({"level":5.0})");
    ASSERT_TRUE(wholeFloat);
    EXPECT_EQ(wholeFloat->level, 5);
    // Neither value is bent to fit: 1 is not taken as true, and -1 does not wrap to a huge
    // unsigned number.
    EXPECT_FALSE(RecordJson::FromText<Numbers>(R"({"flag":1})"));
    EXPECT_FALSE(RecordJson::FromText<Numbers>(R"({"huge":-1})"));
}

TEST(RecordJson, TextThatIsNotUtf8IsWrittenAsReplacementAndStillParses) {
    BaseRequest request;
    // The count of 15 covers the whole literal. The second C3 is followed by a space, not a
    // continuation byte, so it is replaced on its own, while C3 A9 is a valid pair and stays.
    request.salt = std::string("ok\xC3\xA9 bad\xFF\xC3 ctl\x01", 15);
    std::string text = RecordJson::ToText(request);
    EXPECT_EQ(text, "{\"salt\":\"ok\xC3\xA9 bad\xEF\xBF\xBD\xEF\xBF\xBD ctl\\u0001\"}");
    auto read = RecordJson::FromText<BaseRequest>(text);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->salt, "ok\xC3\xA9 bad\xEF\xBF\xBD\xEF\xBF\xBD ctl\x01");
}

}  // namespace
}  // namespace engine

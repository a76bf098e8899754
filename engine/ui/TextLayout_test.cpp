/*
 * Checks text measurement, wrapping, alignment and UTF-8 conversion. Expected sizes mostly come
 * from FontMetrics or from measuring a sample word, so the layout cases rest on proportions rather
 * than on fixed pixel values.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr float kSize = 20.0f;

// Unwrapped width at the shared test size, used to build box widths in the tests below.
float W(std::u32string_view text) {
    return TextLayout::PreferredWidth(text, kSize);
}

TEST(TextLayoutTest, MeasurementIsTheSumOfAdvancesWithoutTrailingSpaces) {
    // The one literal advance here, about 12.72 at size 20; the checks after it are relative to
    // other measurements.
    EXPECT_FLOAT_EQ(W(U"1"), 1303.0f * kSize / 2048.0f);
    EXPECT_FLOAT_EQ(W(U"ab  "), FontMetrics::Advance(U'a', kSize) + FontMetrics::Advance(U'b', kSize));
    // Paragraphs are measured separately and the widest one wins.
    EXPECT_FLOAT_EQ(W(U"ab\nabcd"), W(U"abcd"));
    EXPECT_FLOAT_EQ(W(U""), 0.0f);
}

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksLongWords) {
    struct Case {
        std::u32string text;
        float width;
        int lines;
    };
    // Box widths are multiples of this word. At 1.5 words a second word cannot fit beside the
    // first, so each word gets its own line.
    const float word = W(U"aaaa");
    const Case cases[] = {
        {U"aaaa aaaa", word * 2.5f, 1},
        {U"aaaa aaaa", word * 1.5f, 2},
        {U"aaaa aaaa aaaa", word * 1.5f, 3},
        {U"aaaaaaaa", word * 1.0f, 2},  // no space: broken between characters
        {U"a\n\nb", 1000.0f, 3},
        {U"", 100.0f, 1},
        {U"abc", 0.0f, 3},  // a zero-wide box still keeps one character per line
    };
    TextLayoutSettings settings{kSize, TextAnchor::UpperLeft, true, 1.0f};
    for (const Case& c : cases) {
        const TextLayoutResult result = TextLayout::Layout(c.text, settings, 0, 0, c.width, 100);
        EXPECT_EQ(result.lineCount, c.lines) << EncodeUtf8(c.text);
        EXPECT_EQ(result.characters.size(), c.text.size());
        // PreferredHeight must agree with the line count from Layout. With line spacing 1 the
        // block is simply lines times line height.
        EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(c.text, settings, c.width),
                        static_cast<float>(c.lines) * FontMetrics::LineHeight(kSize));
    }
}

TEST(TextLayoutTest, PlacesLinesByAlignmentAndKeepsEveryCharacter) {
    const std::u32string text = U"ab cd";
    const float width = W(U"ab") * 1.2f;
    TextLayoutSettings settings{kSize, TextAnchor::MiddleCenter, true, 1.0f};
    const TextLayoutResult result = TextLayout::Layout(text, settings, -50, -50, width, 100);
    ASSERT_EQ(result.lineCount, 2);
    const LaidOutCharacter& a = result.characters[0];
    const LaidOutCharacter& space = result.characters[2];
    const LaidOutCharacter& c = result.characters[3];
    EXPECT_TRUE(a.isVisible);
    EXPECT_FALSE(space.isVisible);
    EXPECT_EQ(c.lineIndex, 1);
    // Centred block: the top line's top and the bottom line's bottom are symmetric about 0.
    EXPECT_NEAR(a.top, -(c.bottom), 1e-3f);
    EXPECT_NEAR(a.baseline - c.baseline, FontMetrics::LineHeight(kSize), 1e-3f);
    // The midpoint of "ab" must be the middle of the box, which shows that the swallowed space
    // takes no part in centring.
    EXPECT_NEAR((a.left + result.characters[1].right) * 0.5f, -50 + width * 0.5f, 1e-3f);
    EXPECT_NEAR(a.top - a.bottom, FontMetrics::LineHeight(kSize), 1e-4f);
    EXPECT_FLOAT_EQ(result.yMax, a.top);
    EXPECT_FLOAT_EQ(result.yMin, c.bottom);

    // The opposite corner: the last character must touch the right edge and the line's bottom must
    // rest on yMin.
    settings.alignment = TextAnchor::LowerRight;
    const TextLayoutResult lower = TextLayout::Layout(U"ab", settings, 0, 0, 100, 100);
    EXPECT_NEAR(lower.characters[1].right, 100.0f, 1e-3f);
    EXPECT_NEAR(lower.characters[1].bottom, 0.0f, 1e-3f);
}

TEST(Utf8Test, DecodesValidTextAndReplacesMalformedBytes) {
    // One sequence of each length, from one byte to four.
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
              std::u32string(U"a\u00E9\u20AC\U0001F600"));
    EXPECT_EQ(DecodeUtf8("\xC3"), std::u32string(U"\uFFFD"));          // truncated
    EXPECT_EQ(DecodeUtf8("\xC0\x80x"), std::u32string(U"\uFFFDx"));    // overlong
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), std::u32string(U"\uFFFD"));  // surrogate
    // The stray continuation byte after the invalid one joins the same replacement character, and
    // decoding resumes at 'z'.
    EXPECT_EQ(DecodeUtf8("\xFF\x80z"), std::u32string(U"\uFFFDz"));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("h\xC3\xA9llo \xF0\x9F\x98\x80")), "h\xC3\xA9llo \xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace engine

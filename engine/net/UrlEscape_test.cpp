/*
 * Runs a table of strings through escaping and back, so each row checks both directions at once. A
 * second test covers input that escaping does not produce: upper-case digits and a percent sign
 * without two hex digits after it.
 */
#include "engine/net/UrlEscape.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(UrlEscapeTest, EscapesSpaceReservedControlAndMultiByteCharacters) {
    const struct {
        // A std::string rather than a char pointer, so the control-character row can hold a zero
        // byte through its explicit length of 5.
        std::string text;
        std::string escaped;
    } cases[] = {
        {"", ""},
        {"AZaz09-_.~*()", "AZaz09-_.~*()"},
        {"a b", "a+b"},
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
         "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {std::string("\x00\x01\n\x1f\x7f", 5), "%00%01%0a%1f%7f"},
        {"\xc3\xa9t\xc3\xa9", "%c3%a9t%c3%a9"},
        {"\xf0\x9f\x8e\xae", "%f0%9f%8e%ae"},
        {"aGk/+x==", "aGk%2f%2bx%3d%3d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlEscape::Escape(c.text), c.escaped) << c.text;
        EXPECT_EQ(UrlEscape::Unescape(c.escaped), c.text) << c.escaped;
    }
}

TEST(UrlEscapeTest, UnescapesEitherCaseAndKeepsAPercentWithoutTwoDigits) {
    EXPECT_EQ(UrlEscape::Unescape("%C3%A9+%2B"), "\xc3\xa9 +");
    EXPECT_EQ(UrlEscape::Unescape("100%"), "100%");
    EXPECT_EQ(UrlEscape::Unescape("%2"), "%2");
    EXPECT_EQ(UrlEscape::Unescape("%zz%4"), "%zz%4");
}

}  // namespace
}  // namespace engine

/*
 * Checks the script reader on text given in the test, with no script file or running engine: one
 * script with a line for each command, a table of bad lines with the start of the error each
 * gives, and lines made of the less common white space. Line numbers are checked along with the
 * commands, as they must count blank and comment lines too.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

TEST(InputScript, ReadsEachCommandSkippingCommentsAndBlankLines) {
    const InputScriptResult script = ParseInputScript(
        "# start of the menu\n"
        "tap 540 960.5\n"
        "\n"
        "click Popup Canvas/Life Popup/Close   # names may hold spaces\n"
        "key Space\n"
        "wait 1.5\r\n"
        "wait-frames 3\n"
        "pause\nresume\nfocus-lost\nfocus-gained\n"
        "  quit\n"
        "wait-for Menu Canvas/Play");
    // The error and the size are asserted, since the checks below index into the list.
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.commands.size(), 11u);
    const auto& c = script.commands;
    EXPECT_EQ(c[0].kind, Kind::Tap);
    EXPECT_EQ(c[0].point, (engine::Vector2{540, 960.5f}));
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, Kind::Click);
    EXPECT_EQ(c[1].path, "Popup Canvas/Life Popup/Close");
    EXPECT_EQ(c[2].kind, Kind::Key);
    EXPECT_EQ(c[2].key, engine::KeyCode::Space);
    EXPECT_EQ(c[3].kind, Kind::Wait);
    // This line ends in a carriage return and a newline; the carriage return counts as white
    // space, so the number is read whole.
    EXPECT_DOUBLE_EQ(c[3].seconds, 1.5);
    EXPECT_EQ(c[4].kind, Kind::WaitFrames);
    EXPECT_EQ(c[4].frames, 3);
    EXPECT_EQ(c[5].kind, Kind::Pause);
    EXPECT_EQ(c[6].kind, Kind::Resume);
    EXPECT_EQ(c[7].kind, Kind::FocusLost);
    EXPECT_EQ(c[8].kind, Kind::FocusGained);
    EXPECT_EQ(c[9].kind, Kind::Quit);
    EXPECT_EQ(c[9].line, 12);
    EXPECT_EQ(c[10].kind, Kind::WaitFor);
    // The last line has no newline and is still read.
    EXPECT_EQ(c[10].path, "Menu Canvas/Play");
    EXPECT_TRUE(ParseInputScript("").commands.empty());
}

TEST(InputScript, NamesTheFirstBadLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\njump\n", "line 2: unknown command 'jump'"},
        {"tap 10\n", "line 1: 'tap' needs two numbers"},
        {"tap ten 10\n", "line 1: 'tap' needs two numbers"},
        // A number a double holds but a float does not (the fuzz target's input).
        {"#t\ntap 5411111111111111111111111111111111111110 960.5\n", "line 2: 'tap' needs two numbers"},
        {"click\n", "line 1: 'click' needs a widget path"},
        {"wait-for\n", "line 1: 'wait-for' needs a widget path"},
        {"wait -1\n", "line 1: 'wait' needs a number of seconds"},
        {"wait-frames 1.5\n", "line 1: 'wait-frames' needs a whole number"},
        {"\n\npause now\n", "line 3: 'pause' takes no arguments"},
        {"key Spacebar\n", "line 1: unknown key 'Spacebar'"},
        {"key None\n", "line 1: unknown key 'None'"},
        {"key\n", "line 1: 'key' needs one key name"},
        {"key A B\n", "line 1: 'key' needs one key name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const InputScriptResult script = ParseInputScript(c.text);
        // rfind from position 0 matches only at the start, so the table may leave out the end of a
        // message, such as the usage after the colon.
        EXPECT_EQ(script.error.rfind(c.error, 0), 0u) << script.error;
        // Holds for the first case too, where wait 1 was read before the bad line.
        EXPECT_TRUE(script.commands.empty());
    }
}

TEST(InputScript, LinesOfAnyWhiteSpaceAreBlankAndSplitWords) {
    const InputScriptResult script =
        ParseInputScript("\f\n \v\t\n\vpause\f\nclick\vPopup Canvas/Close\f\n\f");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].kind, Kind::Pause);
    // Two lines of white space come before it and still count.
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_EQ(script.commands[1].kind, Kind::Click);
    EXPECT_EQ(script.commands[1].path, "Popup Canvas/Close");
}

}  // namespace
}  // namespace app

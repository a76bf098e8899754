/*
 * Checks the parser and the help text through their two public functions, without starting a run.
 * One test reads a long command line field by field, one goes through refused command lines, and
 * two search the help for option names and settings entries. The help is searched for fragments,
 * so its wording can change around them.
 */
#include "app/RunnerOptions.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Mixes the two forms in one command line on purpose: "--data-dir" uses two arguments and
// "--settings=/tmp/s.json" one, so a wrong step in the parser's loop would shift all that follows.
TEST(RunnerOptions, ReadsEveryOptionInBothForms) {
    const RunnerOptionsResult parsed = ParseRunnerOptions({"--headless",
                                                           "--data-dir",
                                                           "/tmp/q",
                                                           "--settings=/tmp/s.json",
                                                           "--frame-time",
                                                           "0.01",
                                                           "--frames=120",
                                                           "--game-seconds",
                                                           "2.5",
                                                           "--real-seconds",
                                                           "3",
                                                           "--script",
                                                           "in.txt",
                                                           "--dump-prefs",
                                                           "p.json",
                                                           "--dump-log=log.txt",
                                                           "--dump-ui",
                                                           "ui.txt",
                                                           "--dump-ml",
                                                           "ml.json",
                                                           "--scene",
                                                           "MenuScene",
                                                           "--device-time",
                                                           "1700000000000",
                                                           "--screen",
                                                           "720x1280",
                                                           "--dpi",
                                                           "320",
                                                           "--autoplay",
                                                           "--wall-clock",
                                                           "--levels=2"});
    // Stops the test here on an error, since the parser gives up at the first one and the later
    // fields would merely show their defaults.
    ASSERT_EQ(parsed.error, "");
    const RunnerOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/q");
    EXPECT_EQ(o.settingsFile, "/tmp/s.json");
    // 0.01 s is stored as 10,000,000 ns; chrono compares the two units exactly.
    EXPECT_EQ(o.frameTime, std::chrono::milliseconds{10});
    // Comparing an optional with a plain value also checks that it was set, because an empty one
    // equals no value.
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.gameSeconds, 2.5);
    EXPECT_EQ(o.realSeconds, 3.0);
    EXPECT_EQ(o.scriptFile, "in.txt");
    EXPECT_EQ(o.dumpPrefs, "p.json");
    EXPECT_EQ(o.dumpLog, "log.txt");
    EXPECT_EQ(o.dumpUi, "ui.txt");
    EXPECT_EQ(o.dumpMl, "ml.json");
    EXPECT_EQ(o.scene, "MenuScene");
    // Too large for 32 bits, so this also shows that the value keeps its full width.
    EXPECT_EQ(o.deviceTimeMs, 1700000000000);
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    EXPECT_EQ(o.screenDpi, 320.0f);
    EXPECT_TRUE(o.autoplay);
    EXPECT_TRUE(o.wallClock);
    EXPECT_EQ(o.autoplayLevels, 2);
    EXPECT_TRUE(ParseRunnerOptions({"-h"}).options.help);
}

// Each case pairs a command line with a fragment its error must contain, which leaves the ending
// free, such as the "(see --help)" after an unknown option.
TEST(RunnerOptions, RefusesWhatItCannotRead) {
    // The cases fail at different steps: "ten" is not a number, "0" and "-1" are read but out of
    // range, "nan" is read but not finite, "1080" has no 'x', and a lone "--frames" has no
    // argument after it.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "0"}, "bad value '0' for --frames"},
        {{"--levels", "-1"}, "bad value '-1' for --levels"},
        {{"--autoplay=1"}, "option --autoplay takes no value"},
        {{"--frames", "ten"}, "bad value 'ten' for --frames"},
        {{"--frame-time", "-1"}, "bad value '-1' for --frame-time"},
        {{"--game-seconds", "nan"}, "bad value 'nan' for --game-seconds"},
        {{"--screen", "1080"}, "bad value '1080' for --screen"},
        {{"--dpi", "0"}, "bad value '0' for --dpi"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--data-dir="}, "bad value '' for --data-dir"},
    };
    for (const auto& c : cases) {
        // Several cases begin with "--frames", so the trace alone may not tell them apart; the
        // failure message prints the error received as well.
        SCOPED_TRACE(c.arguments.front());
        EXPECT_NE(ParseRunnerOptions(c.arguments).error.find(c.error), std::string::npos)
            << ParseRunnerOptions(c.arguments).error;
    }
}

// A name passes when it occurs anywhere in the help. The list is kept by hand, so a new option is
// checked only once it is added here.
TEST(RunnerOptions, HelpDocumentsEveryOption) {
    const std::string help = HelpText();
    for (const char* option :
         {"--headless", "--data-dir", "--settings", "--scene", "--frame-time", "--frames", "--game-seconds",
          "--real-seconds", "--script", "--device-time", "--screen", "--dpi", "--dump-prefs", "--dump-ml",
          "--dump-log", "--dump-ui", "--help"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

TEST(RunnerOptions, HelpListsTheSettingsRecordsAndTheirMembers) {
    // A record's members may be wrapped onto indented lines.
    std::string help = HelpText();
    // Joins wrapped lines so an entry can be found wherever it was broken: the newline and six
    // spaces, seven characters, become one space. Each pass removes a newline, so the loop ends.
    // Record lines, indented by two spaces, stay separate.
    for (std::size_t at; (at = help.find("\n      ")) != std::string::npos;) {
        help.replace(at, 7, " ");
    }
    // The two leading spaces tie a fragment to the start of a record's line; those without them
    // may stand anywhere among the members.
    for (const char* entry : {"  GameBackend: backendBaseAddress (text),",
                              "  PlatformClients: hadrelDomain (text),", "maxReplyBytes (integer)",
                              "  StoreLinks: updateStorePage (text)", "  Version: versionNumber (integer),",
                              "adminKey (text, only from the environment variable QUENDLE_ADMIN_KEY)"}) {
        EXPECT_NE(help.find(entry), std::string::npos) << entry << " in\n" << help;
    }
}

}  // namespace
}  // namespace app

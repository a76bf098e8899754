/*
 * Checks which lines a logger writes, under which log type and with what text, by reading them
 * back from the fixture's capture. The logging switch is process-wide, so the fixture turns it on
 * before each test and off afterwards. The test of the switch turns it off itself.
 */
#include "plugins/VeltoLogController.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"

namespace velto {
namespace {

class VeltoLogControllerTest : public ::testing::Test {
protected:
    void SetUp() override { VeltoLogController::IsLoggingEnabled = true; }
    void TearDown() override { VeltoLogController::IsLoggingEnabled = false; }
    engine::LogCapture capture;
};

TEST_F(VeltoLogControllerTest, LevelsAtOrAboveTheMinimumAreWrittenToTheirLog) {
    struct Case {
        VeltoLogLevels minimum;
        VeltoLogLevels level;
        bool written;
        engine::LogType type;
    };
    using L = VeltoLogLevels;
    using T = engine::LogType;
    // The type in a case that writes nothing is only a filler, as it is compared only for written
    // lines. Level 50 has no name: it passes the minimum of 10 and lands in the plain log.
    for (const Case& c :
         {Case{L::Warning, L::Log, false, T::Log}, Case{L::Warning, L::Warning, true, T::Warning},
          Case{L::Warning, L::Error, true, T::Error}, Case{L::Warning, L::Exception, true, T::Exception},
          Case{L::Log, L::Log, true, T::Log}, Case{L::Error, L::Warning, false, T::Log},
          Case{L::None, L::Exception, false, T::Log}, Case{L::None, L::None, true, T::Log},
          Case{L::Log, L::None, true, T::Log}, Case{L::Log, static_cast<L>(50), true, T::Log}}) {
        // Packs both levels into one number for the failure message: minimum 20 with level 10
        // reads 20010.
        SCOPED_TRACE(static_cast<int>(c.minimum) * 1000 + static_cast<int>(c.level));
        // One capture serves the whole loop, so without this the lines of earlier cases would be
        // counted again.
        capture.Clear();
        VeltoLogController(c.minimum, "Tag").Log(c.level, "line");
        const auto lines = capture.Lines();
        // An assertion that stops the test, because lines[0] is read next.
        ASSERT_EQ(lines.size(), c.written ? 1u : 0u);
        if (c.written) {
            EXPECT_EQ(lines[0].type, c.type);
            EXPECT_EQ(lines[0].message, "[Tag] -> line");
        }
    }
}

TEST_F(VeltoLogControllerTest, TheSwitchSilencesThePlainLinesButNoFault) {
    VeltoLogController::IsLoggingEnabled = false;
    VeltoLogController logger(VeltoLogLevels::Log, "Tag");
    // None (100) and the unnamed 50 rank above Error, yet they count as plain lines and the switch
    // drops them.
    for (auto level : {VeltoLogLevels::Log, VeltoLogLevels::None, static_cast<VeltoLogLevels>(50)}) {
        logger.Log(level, "dropped");
        EXPECT_FALSE(logger.CheckLogRequirements(level));
    }
    EXPECT_TRUE(capture.Lines().empty());
    logger.Log(VeltoLogLevels::Warning, "warned");
    logger.Log(VeltoLogLevels::Error, "failed");
    logger.Log(VeltoLogLevels::Exception, "thrown");
    // The minimum still holds: an error-only logger drops a warning.
    VeltoLogController(VeltoLogLevels::Error, "Strict").Log(VeltoLogLevels::Warning, "below");
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].type, engine::LogType::Warning);
    EXPECT_EQ(lines[0].message, "[Tag] -> warned");
    EXPECT_EQ(lines[1].type, engine::LogType::Error);
    EXPECT_EQ(lines[2].type, engine::LogType::Exception);
}

TEST_F(VeltoLogControllerTest, TagsFrameTheMessage) {
    VeltoLogController logger(VeltoLogLevels::Log, "NetworkController");
    logger.Log("PrepareAppRequest");
    logger.SetLogBase("");
    logger.Log("bare");
    // The tag given here serves this call only; the logger's own stays empty.
    logger.Log(VeltoLogLevels::Log, "given", "Other");
    logger.SetLogLevel(VeltoLogLevels::Error);
    // This overload writes at the minimum itself, so raising the minimum to Error makes the line
    // an error.
    logger.Log("at the new minimum");
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].message, "[NetworkController] -> PrepareAppRequest");
    EXPECT_EQ(lines[1].message, "bare");
    EXPECT_EQ(lines[2].message, "[Other] -> given");
    EXPECT_EQ(lines[3].type, engine::LogType::Error);
    EXPECT_EQ(VeltoLogController::BuildLog("m", ""), "m");
}

}  // namespace
}  // namespace velto

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "engine/log/LogCapture.h"

namespace engine {
namespace {

TEST(Log, SinksReceiveEveryLineWithItsType) {
    LogCapture capture;
    Log::Info("plain");
    Log::Warning("careful");
    Log::Error("broken");
    Log::Exception("thrown");

    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].type, LogType::Log);
    EXPECT_EQ(lines[1].type, LogType::Warning);
    EXPECT_EQ(lines[2].type, LogType::Error);
    EXPECT_EQ(lines[3].type, LogType::Exception);
    EXPECT_TRUE(capture.Contains(LogType::Error, "broken"));
    EXPECT_FALSE(capture.Contains(LogType::Log, "broken"));
}

TEST(Log, RemovedCaptureSeesNothingMore) {
    auto first = std::make_unique<LogCapture>();
    LogCapture second;
    first.reset();
    Log::Info("after");
    EXPECT_EQ(second.Count("after"), 1);
}

TEST(Log, FileGetsTheLines) {
    auto path = std::filesystem::temp_directory_path() / ("quendle_log_test_" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Warning("into the file");
    Log::CloseFile();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[Warning] into the file\n");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine

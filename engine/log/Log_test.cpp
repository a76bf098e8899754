/*
 * Checks the log's sinks, the waiting done by sink removal, and the file output. Log is reached
 * through static calls, so each test takes away its own sink or closes its file before it ends.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/testing/TempFolder.h"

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
    // Destroying the first capture removes its sink; the second must still get the line.
    first.reset();
    Log::Info("after");
    EXPECT_EQ(second.Count("after"), 1);
}

// The sink is held inside its call while another thread tries to remove it, and the order of the
// two entries shows which finished first.
TEST(Log, RemovingASinkWaitsForItsCallOnAnotherThread) {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool release = false;
    std::vector<std::string> order;
    const int id = Log::AddSink([&](LogType, std::string_view) {
        std::unique_lock lock(mutex);
        entered = true;
        changed.notify_all();
        // Waiting gives up the mutex, so the test thread can see entered and later set release.
        changed.wait(lock, [&] { return release; });
        order.push_back("sink done");
    });
    std::thread writer([] { Log::Info("from another thread"); });
    {
        std::unique_lock lock(mutex);
        // Removal must start only after the sink has been entered, or there would be no running
        // call to wait for.
        changed.wait(lock, [&] { return entered; });
    }
    std::thread remover([&] {
        Log::RemoveSink(id);
        std::lock_guard lock(mutex);
        order.push_back("removed");
        changed.notify_all();
    });
    {
        std::unique_lock lock(mutex);
        // Long enough for a removal that does not wait to have returned.
        changed.wait_for(lock, std::chrono::milliseconds(100), [&] { return !order.empty(); });
        release = true;
        changed.notify_all();
    }
    writer.join();
    remover.join();
    EXPECT_EQ(order, (std::vector<std::string>{"sink done", "removed"}));
}

// The file is closed before it is read, so the check does not depend on when lines are flushed.
TEST(Log, FileGetsTheLines) {
    const TempFolder folder("log");
    const std::filesystem::path path = folder / "log.txt";
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Warning("into the file");
    Log::CloseFile();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[Warning] into the file\n");
}

}  // namespace
}  // namespace engine

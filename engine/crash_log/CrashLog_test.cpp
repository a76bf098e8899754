/*
 * Checks eviction and its count, the cut of overlong lines, and concurrent writing, each on a log
 * of its own rather than the shared one.
 */
#include "engine/crash_log/CrashLog.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/json/Json.h"

namespace engine {
namespace {

TEST(CrashLog, KeepsTheLatestLinesUpToItsCapacity) {
    CrashLog log(3);
    for (const char* line : {"one", "two", "three", "four", "five"}) {
        log.Write(line);
    }
    // Five writes into three places push out "one" and "two", hence a dropped count of 2.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"three", "four", "five"}));
    EXPECT_EQ(log.Dropped(), 2u);
    log.SetUserId("player-1");
    EXPECT_EQ(Json::Dump(log.ToJson()),
              R"({"userId":"player-1","dropped":2,"lines":["three","four","five"]})");
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(log.Dropped(), 0u);
    EXPECT_EQ(log.UserId(), "player-1");
}

TEST(CrashLog, LongLinesAreCutAtACharacterBoundary) {
    CrashLog log;
    std::string line(CrashLog::kMaxLineBytes - 1, 'a');
    // The character takes bytes 1023 and 1024, so a plain cut at 1024 would keep half of it; the
    // cut steps back to 1023.
    line += "\xC3\xA9 tail";  // a two-byte character across the limit
    log.Write(line);
    EXPECT_EQ(log.Lines().front(), std::string(CrashLog::kMaxLineBytes - 1, 'a'));
}

TEST(CrashLog, WritersOnManyThreadsLoseNoCount) {
    CrashLog log(50);
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([&log] {
            for (int i = 0; i < 1000; ++i) {
                log.Write("line");
            }
        });
    }
    for (auto& writer : writers) {
        writer.join();
    }
    // 4 threads x 1000 lines make 4000; 50 stay and 3950 are dropped, whatever the interleaving.
    EXPECT_EQ(log.Lines().size(), 50u);
    EXPECT_EQ(log.Dropped(), 3950u);
}

}  // namespace
}  // namespace engine

#include "engine/time/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/RealClock.h"

namespace engine {
namespace {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

struct PacingCase {
    const char* name;
    // How long each frame works before it asks for its next turn.
    std::vector<milliseconds> work;
    // How much longer than asked every sleep lasts (a sleep never ends early).
    milliseconds oversleep;
    // What the pacer asked to sleep before each turn.
    std::vector<milliseconds> sleeps;
};

TEST(FramePacer, KeepsTurnsOnTheFrameGridCatchingUpLateFramesAndRestartingAfterAStall) {
    const std::vector<PacingCase> cases = {
        {"on time", {0ms, 4ms, 4ms, 9ms}, 0ms, {10ms, 6ms, 6ms, 1ms}},
        // A frame 3 ms late gets its next turn at once; the turns after it stay on the grid.
        {"late frame made up", {0ms, 13ms, 2ms, 2ms}, 0ms, {10ms, 0ms, 5ms, 8ms}},
        // 25 ms behind is more than a frame: the missed frames are dropped, not run back to back.
        {"stall restarts from now", {0ms, 35ms, 0ms, 0ms}, 0ms, {10ms, 0ms, 10ms, 10ms}},
        {"oversleep taken from the next sleep", {0ms, 0ms, 0ms}, 2ms, {10ms, 8ms, 8ms}},
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ManualRealClock clock;
        clock.Advance(1000ms);
        std::vector<milliseconds> sleeps;
        FramePacer pacer(clock, 10ms, [&](FramePacer::Nanoseconds duration) {
            sleeps.push_back(std::chrono::duration_cast<milliseconds>(duration));
            clock.Advance(duration + c.oversleep);
        });
        for (const milliseconds work : c.work) {
            clock.Advance(work);
            const std::size_t before = sleeps.size();
            pacer.WaitForTurn();
            if (sleeps.size() == before) {
                sleeps.push_back(0ms);
            }
        }
        EXPECT_EQ(sleeps, c.sleeps);
    }
}

TEST(FramePacer, PassSleepsTheWholeDurationAndTheNextTurnComesAtOnce) {
    ManualRealClock clock;
    std::vector<milliseconds> sleeps;
    FramePacer pacer(clock, 10ms, [&](FramePacer::Nanoseconds duration) {
        sleeps.push_back(std::chrono::duration_cast<milliseconds>(duration));
        clock.Advance(duration);
    });
    pacer.WaitForTurn();
    pacer.Pass(250ms);
    pacer.Pass(0ms);
    pacer.WaitForTurn();
    pacer.WaitForTurn();
    EXPECT_EQ(sleeps, (std::vector<milliseconds>{10ms, 250ms, 10ms}));
    EXPECT_EQ(clock.Now(), 270ms);
}

}  // namespace
}  // namespace engine

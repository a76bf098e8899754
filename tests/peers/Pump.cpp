/*
 * Stands in for the frame loop in tests: it alternates between checking the condition and running
 * queued work on the calling thread.
 */
#include "tests/peers/Pump.h"

#include <thread>

#include "engine/main_thread/MainThreadQueue.h"

namespace peers {

bool PumpUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done,
               std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // Sleeps only when nothing was queued, so a backlog runs without pauses.
        if (queue.RunPending() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

}  // namespace peers

/*
 * The calling thread runs the queued callbacks itself, sleeping briefly whenever none was pending.
 */
#include "tests/fuzz/QueueAnswers.h"

#include <thread>

#include "engine/main_thread/MainThreadQueue.h"

namespace fuzz {

int PumpAnswers(engine::MainThreadQueue& queue, const int& answers, std::chrono::seconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (answers == 0 && std::chrono::steady_clock::now() < deadline) {
        if (queue.RunPending() == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
    // Runs even with a wait of zero, which skips the loop.
    queue.RunPending();
    return answers;
}

}  // namespace fuzz

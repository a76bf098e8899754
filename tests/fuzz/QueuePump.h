#pragma once

#include <chrono>

namespace engine {
class MainThreadQueue;
}

namespace fuzz {

// Runs the queue until `count` is above zero or the wait is over, then once more so that a second
// answer to the same call would show; returns the count.
int PumpAnswers(engine::MainThreadQueue& queue, const int& count, std::chrono::seconds wait);

}  // namespace fuzz

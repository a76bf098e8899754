#pragma once

#include <chrono>

namespace engine {
class MainThreadQueue;
}

namespace fuzz {

// Runs the queue until a client's answer came (or the wait ran out), then once more so that a
// second answer would show; returns the number of answers.
int PumpAnswers(engine::MainThreadQueue& queue, const int& answers, std::chrono::seconds wait);

}  // namespace fuzz

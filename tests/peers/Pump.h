#pragma once

#include <chrono>
#include <functional>

namespace engine {
class MainThreadQueue;
}

namespace peers {

// Plays the frame loop: runs the queue's pending work until done() holds or the time-out passes.
// Returns done().
bool PumpUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(20));

}  // namespace peers

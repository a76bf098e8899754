#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <thread>

#include "engine/log/LogCapture.h"
#include "engine/runtime/Engine.h"

namespace norvo::testing {

// Steps frames until `done` holds, for answers that come from worker threads: bounded by a
// generous wall-clock time, never by a frame count that a loaded machine could outrun.
inline bool StepUntil(engine::Engine& engine, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        engine.Step();
        if (done()) {
            return true;
        }
        std::this_thread::yield();
    }
    return false;
}

// The index of the first log line holding the fragment, or -1.
inline int LineOf(const engine::LogCapture& log, std::string_view fragment) {
    const auto lines = log.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].message.find(fragment) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace norvo::testing

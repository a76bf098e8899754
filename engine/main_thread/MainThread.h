#pragma once

#include <cassert>

namespace engine {

// Which thread is the frame loop's. The engine marks the thread that builds it; until a thread
// is marked every thread counts as the main one, as a program without an engine has only one.
class MainThread final {
public:
    static void Mark();
    static bool IsCurrent();
};

}  // namespace engine

// Stops a test build where main-thread-only code runs on another thread.
#define QUENDLE_ASSERT_MAIN_THREAD() assert(::engine::MainThread::IsCurrent() && "main thread only")

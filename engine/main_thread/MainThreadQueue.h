#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Moves work from any thread to the frame loop: Post is safe from every thread, and RunPending,
// called once a frame on the main thread, runs what was posted before it started, in post order.
// Work posted while RunPending runs waits for the next frame.
class MainThreadQueue final {
public:
    using Action = std::function<void()>;

    void Post(Action action);
    // Returns how many actions ran.
    int RunPending();
    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::vector<Action> _pending;
};

}  // namespace engine

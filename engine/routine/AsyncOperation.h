#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A piece of work that finishes later (an asset unload, a web request): copies share one state.
// A routine can wait for it; completion callbacks run inside Complete (at once when added after).
class AsyncOperation final {
public:
    AsyncOperation();
    static AsyncOperation Completed();

    bool IsDone() const { return _state->done; }
    float Progress() const { return _state->done ? 1.0f : _state->progress; }
    void SetProgress(float progress) { _state->progress = progress; }
    // Marks it done once; later calls do nothing.
    void Complete();
    void OnCompleted(std::function<void()> callback);

private:
    struct State {
        bool done = false;
        float progress = 0.0f;
        std::vector<std::function<void()>> callbacks;
    };
    std::shared_ptr<State> _state;
};

}  // namespace engine

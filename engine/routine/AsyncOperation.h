#pragma once

#include <functional>
#include <memory>
#include <string>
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
    // Marks it done once; later calls (of either) do nothing.
    void Complete();
    // Done, but without its result: waiters go on and read Succeeded() and Error().
    void Fail(std::string error);
    bool Succeeded() const { return _state->done && _state->error.empty(); }
    const std::string& Error() const { return _state->error; }
    void OnCompleted(std::function<void()> callback);

private:
    struct State {
        bool done = false;
        float progress = 0.0f;
        std::string error;
        std::vector<std::function<void()>> callbacks;
    };
    std::shared_ptr<State> _state;
};

}  // namespace engine

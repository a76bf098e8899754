#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace omnara {

// The SDK's own per-frame queue of delayed callbacks, on the SDK root object. Any thread hands
// callbacks in; each frame's pass first runs the ones whose delay has passed, then takes over
// what was handed in since the last pass. A callback therefore runs at the earliest in the next
// frame's pass, its delay counted from that pass on in scaled or real frame time; callbacks due
// in one pass run in hand-in order. A callback that throws is logged and kept, so it runs again
// in every pass until it returns.
class MainThreadDispatcher final : public engine::Component {
public:
    class MainThreadCallback final {
    public:
        MainThreadCallback(std::function<void()> action, float delay, bool useScaledTime)
            : _delay(delay), _useScaledTime(useScaledTime), _action(std::move(action)) {}
        // Takes this frame's time off the delay; once it is used up, runs the action and answers
        // true.
        bool Process();

    private:
        float _delay;
        bool _useScaledTime;
        std::function<void()> _action;
    };

    // Any thread; an empty callback is ignored.
    static void AddMainThreadCallback(std::function<void()> callback, float delaySeconds, bool useScaledTime);

    void Update() override;
    // What was handed in but not taken over yet is dropped with the root: it would never run.
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<MainThreadCallback>> _callbackList;
    std::vector<std::shared_ptr<MainThreadCallback>> _executedListBuffer;
};

}  // namespace omnara

#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/ConcurrentEvent.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/platform/MainThreadCallbackList.h"

namespace norvo {

// The framework's foothold on the main thread: one persistent component (on the object "Norvo")
// whose main-thread list runs, once a frame, the actions other threads hand in, which hosts the
// platform layer's waits and which turns the application's focus, pause and quit into its own
// pause state and quit signal. A second host destroys its own object and keeps the first.
class NorvoPlatformHost final : public engine::Component {
public:
    // The kept host; null before one has woken.
    static NorvoPlatformHost* Instance() { return _instance.Get(); }

    // Raised on each change of the pause state, with the new state.
    engine::ConcurrentEvent<bool> PauseStatusChanged;
    // Raised once the application quits, after the pause state has turned paused.
    engine::ConcurrentEvent<> ApplicationQuitting;

    void Awake() override;
    void Update() override;
    // Paused while the application has no focus, and while the engine pauses it.
    void OnApplicationFocus(bool focused) override { SetIsPaused(!focused); }
    void OnApplicationPause(bool paused) override { SetIsPaused(paused); }
    void OnApplicationQuit() override;

    // Any thread; an empty action is ignored.
    void AddMainThreadCallback(std::function<void()> action, float delaySeconds, bool useScaledTime) {
        _callbacks->Add(std::move(action), delaySeconds, useScaledTime);
    }
    // The list itself, for code that may outlive this component (its actions then never run).
    const std::shared_ptr<MainThreadCallbackList>& CallbackList() const { return _callbacks; }

    // Tests the condition once per frame, the first time in the frame after the call, and runs
    // the action once the first time it holds. The wait lives as long as the host.
    engine::RoutineHandle DoAfter(std::function<bool()> condition, std::function<void()> action);

    bool IsPaused() const { return _isPaused; }
    // A different value is stored and raised with PauseStatusChanged.
    void SetIsPaused(bool paused);

private:
    static inline engine::ObjectRef<NorvoPlatformHost> _instance;

    std::shared_ptr<MainThreadCallbackList> _callbacks = std::make_shared<MainThreadCallbackList>();
    bool _isPaused = false;
};

}  // namespace norvo

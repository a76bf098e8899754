#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "framework/core/MainThreadCallbackList.h"

namespace norvo {

// The framework's foothold on the main thread: one persistent component (on the object "Norvo")
// whose main-thread list runs, once a frame, the actions other threads hand in. A second host
// destroys its own object and keeps the first.
class NorvoPlatformHost final : public engine::Component {
public:
    // The kept host; null before one has woken.
    static NorvoPlatformHost* Instance() { return _instance.Get(); }

    void Awake() override;
    void Update() override;

    // Any thread; an empty action is ignored.
    void AddMainThreadCallback(std::function<void()> action, float delaySeconds, bool useScaledTime) {
        _callbacks->Add(std::move(action), delaySeconds, useScaledTime);
    }
    // The list itself, for code that may outlive this component (its actions then never run).
    const std::shared_ptr<MainThreadCallbackList>& CallbackList() const { return _callbacks; }

private:
    static inline engine::ObjectRef<NorvoPlatformHost> _instance;

    std::shared_ptr<MainThreadCallbackList> _callbacks = std::make_shared<MainThreadCallbackList>();
};

}  // namespace norvo

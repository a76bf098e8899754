#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "framework/platform/MainThreadCallbackList.h"

namespace norvo {

// The platform host's main-thread list, held directly by code that hands it actions from any
// thread: a worker then never looks up the host component, which the main thread may be
// destroying. The list outlives its host; what is handed in once the host is gone never runs.
class HeldCallbackList final {
public:
    // Main thread, once the host is known.
    void Hold(std::shared_ptr<MainThreadCallbackList> list);
    // Any thread. False, with nothing queued, while no list is held.
    bool Add(std::function<void()> action, float delaySeconds, bool useScaledTime);

private:
    std::mutex _mutex;
    std::shared_ptr<MainThreadCallbackList> _list;
};

}  // namespace norvo

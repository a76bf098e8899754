#pragma once

#include <mutex>

#include "engine/event/BasicEvent.h"

namespace engine {

// A multicast delegate whose listeners may be added, removed and invoked from any thread; an
// invoke calls a snapshot of the list, with no lock held, in subscription order, and skips a
// listener once it is removed. A removal waits for the listener's calls on other threads to end:
// remove with no lock held that the listener may take. A member binding
// on an engine object tests the object's life on the invoking thread, so raise such events on the
// main thread, or subscribe plain handlers that hand their work to the main-thread queue.
template <class... Args>
using ConcurrentEvent = BasicEvent<std::mutex, Args...>;

}  // namespace engine

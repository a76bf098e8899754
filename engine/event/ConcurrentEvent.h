#pragma once

#include <mutex>

#include "engine/event/BasicEvent.h"

namespace engine {

// A multicast delegate whose listeners may be added, removed and invoked from any thread; an
// invoke calls a snapshot of the list, with no lock held, in subscription order.
template <class... Args>
using ConcurrentEvent = BasicEvent<std::mutex, Args...>;

}  // namespace engine

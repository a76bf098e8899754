#pragma once

#include "engine/event/BasicEvent.h"

namespace engine {

// A main-thread multicast delegate (see BasicEvent for the dispatch rules).
template <class... Args>
using Event = BasicEvent<NoLock, Args...>;

}  // namespace engine

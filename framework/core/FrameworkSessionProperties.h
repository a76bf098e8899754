#pragma once

#include "framework/platform/NorvoEventCache.h"

namespace norvo {

// The session the platform layer stamps its analytics events with: the tracking record's session
// id (0 before the data module holds one) and whether the device is offline. The record and the
// reachability are read on the main thread; another thread gets what the main thread read last.
SessionProperty FrameworkSessionProperties();

}  // namespace norvo

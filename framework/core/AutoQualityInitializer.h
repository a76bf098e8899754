#pragma once

#include "framework/core/AddOnHook.h"

namespace norvo {

// The start hook of the adaptive-quality add-on, run once per process by the host that is kept
// (at its first wake). Without the add-on's installer nothing is started.
class AutoQualityInitializer final {
public:
    static void Init() { Hook().Run(); }
    static AddOnHook& Hook();
};

}  // namespace norvo

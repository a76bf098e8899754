#pragma once

#include "engine/core/Component.h"

namespace device {
class InstallAttributionInstance;
}

namespace quendle {

// The game's glue to the second install-attribution service as the analytics fan-out reaches it:
// the service's instance, for the purchases. The working controller of the starter scene
// overrides this; on its own it holds none.
class TenjinController : public engine::Component {
public:
    // None before the first start, or when the service refused the game's key.
    virtual device::InstallAttributionInstance* GetTenjinInstance() const { return nullptr; }
};

}  // namespace quendle

#pragma once

#include <functional>

namespace norvo {
class IModule;
}

namespace omnara {

// Waits for the publisher framework's module that `module` picks from the host: runs `ready`
// with it once the host exists, looking once a frame through the SDK's dispatcher while
// `stillWaiting` holds. Main thread.
void WithFrameworkModule(const std::function<norvo::IModule*()>& module, std::function<bool()> stillWaiting,
                         std::function<void(norvo::IModule&)> ready);

}  // namespace omnara

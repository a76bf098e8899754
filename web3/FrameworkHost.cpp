/*
 * Looks for the module by re-queuing itself until one of two ends: stillWaiting turns false, which
 * drops the request silently, or the module is found and passed to ready.
 */
#include "web3/FrameworkHost.h"

#include <utility>

#include "framework/core/NorvoGameManager.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

void Look(std::function<norvo::IModule*()> module, std::function<bool()> stillWaiting,
          std::function<void(norvo::IModule&)> ready, bool reported) {
    if (!stillWaiting()) {
        return;
    }
    if (norvo::NorvoGameManager::Instance() != nullptr) {
        if (norvo::IModule* found = module()) {
            ready(*found);
            return;
        }
    }
    if (!reported) {
        OvoLogger::Log("Waiting for the publisher framework's host");
    }
    MainThreadDispatcher::AddMainThreadCallback(
        [module = std::move(module), stillWaiting = std::move(stillWaiting), ready = std::move(ready)] {
            // The captures are const here, so each look copies them; if ready throws, the
            // dispatcher runs this same entry again with its functions intact. Passing true keeps
            // the waiting message to one per request.
            Look(module, stillWaiting, ready, true);
        },
        0.0f, false);
}

}  // namespace

void WithFrameworkModule(const std::function<norvo::IModule*()>& module, std::function<bool()> stillWaiting,
                         std::function<void(norvo::IModule&)> ready) {
    Look(module, std::move(stillWaiting), std::move(ready), false);
}

}  // namespace omnara

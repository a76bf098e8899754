/*
 * Holds an add-on's start weakly and runs it on request while its owner still keeps it.
 */
#include "framework/core/AddOnHook.h"

#include <utility>

namespace norvo {

std::shared_ptr<const AddOnHook::Start> AddOnHook::Register(Start start) {
    auto held = std::make_shared<const Start>(std::move(start));
    _start = held;
    return held;
}

bool AddOnHook::Run() const {
    // The locked pointer keeps the start alive during the call, even if the start drops its own
    // handle.
    const std::shared_ptr<const Start> start = _start.lock();
    if (!start) {
        return false;
    }
    (*start)();
    return true;
}

}  // namespace norvo

/*
 * Guards a shared list pointer with a mutex; Add copies it out first, so the list is called
 * without that lock and stays alive even if Hold swaps it meanwhile.
 */
#include "framework/platform/HeldCallbackList.h"

#include <utility>

namespace norvo {

void HeldCallbackList::Hold(std::shared_ptr<MainThreadCallbackList> list) {
    std::lock_guard lock(_mutex);
    _list = std::move(list);
}

bool HeldCallbackList::Add(std::function<void()> action, float delaySeconds, bool useScaledTime) {
    std::shared_ptr<MainThreadCallbackList> list;
    {
        std::lock_guard lock(_mutex);
        list = _list;
    }
    if (list == nullptr) {
        return false;
    }
    list->Add(std::move(action), delaySeconds, useScaledTime);
    return true;
}

}  // namespace norvo

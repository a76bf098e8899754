/*
 * Holds the list weakly and the hook by id, and locks the list for each use, so nothing happens
 * once the list is gone. Moving empties the source, which leaves one handle to remove the hook.
 */
#include "engine/runtime/ScopedHook.h"

#include <utility>

#include "engine/runtime/Engine.h"

namespace engine {

ScopedHook::ScopedHook(ScopedHook&& other) noexcept
    : _list(std::move(other._list)), _id(std::exchange(other._id, 0)) {}

ScopedHook& ScopedHook::operator=(ScopedHook&& other) noexcept {
    if (this != &other) {
        // The hook held so far leaves its list first, since its id is overwritten below.
        Reset();
        _list = std::move(other._list);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void ScopedHook::Reset() {
    if (const auto list = _list.lock(); list != nullptr && _id != 0) {
        list->Remove(_id);
    }
    _list.reset();
    _id = 0;
}

bool ScopedHook::IsIn(const Engine& engine) const {
    const auto list = _list.lock();
    return list != nullptr && list.get() == engine.Hooks().get();
}

}  // namespace engine

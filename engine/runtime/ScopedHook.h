#pragma once

#include <memory>

#include "engine/runtime/HookList.h"

namespace engine {

class Engine;

// An engine hook owned by whoever added it: it leaves its engine when the owner resets or
// drops it, whichever engine is current then, and does nothing once its engine is gone. An
// owner that outlives its engine, or lives beside a second one, is never called dangling.
class ScopedHook final {
public:
    ScopedHook() = default;
    ScopedHook(std::weak_ptr<HookList> list, HookList::Id id) : _list(std::move(list)), _id(id) {}
    ~ScopedHook() { Reset(); }
    ScopedHook(ScopedHook&& other) noexcept;
    ScopedHook& operator=(ScopedHook&& other) noexcept;
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

    void Reset();
    // True while the hook is in that engine (not in one that went and left its address free).
    bool IsIn(const Engine& engine) const;

private:
    std::weak_ptr<HookList> _list;
    HookList::Id _id = 0;
};

}  // namespace engine

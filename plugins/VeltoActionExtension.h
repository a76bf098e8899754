#pragma once

#include <functional>
#include <utility>

#include "engine/event/BasicEvent.h"

namespace velto {

// Null-safe raising of delegates: an empty one is skipped. A listener's exception reaches the
// caller.
struct VeltoActionExtension final {
    template <class... Params, class... Args>
    static void SafeInvoke(const std::function<void(Params...)>& source, Args&&... args) {
        if (source) {
            source(std::forward<Args>(args)...);
        }
    }

    template <class Lock, class... Params, class... Args>
    static void SafeInvoke(const engine::BasicEvent<Lock, Params...>& source, Args&&... args) {
        source.Invoke(std::forward<Args>(args)...);
    }

    // Hands the source to the action and returns it, for chained set-up.
    template <class T, class Action>
    static T& Chain(T& source, Action&& action) {
        std::forward<Action>(action)(source);
        return source;
    }
};

}  // namespace velto

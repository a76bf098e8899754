#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/event/EventToken.h"
#include "engine/event/HandlerCalls.h"
#include "engine/event/HandlerKey.h"
#include "engine/event/ScopedConnection.h"

namespace engine {

// The lock of main-thread events: nothing to guard.
struct NoLock final {
    void lock() {}
    void unlock() {}
};

// A multicast delegate. Invoke is null-safe and calls the listeners in subscription order over
// the list as it stood when the dispatch began: listeners added during a dispatch are first
// called by the next one. A main-thread event still calls a listener removed during the
// dispatch; a concurrent one never calls a listener after its removal, and a removal (Remove,
// RemoveAll, Clear, a connection's end) returns only once the listener's calls on other threads
// are over, so its owner may go right after. A listener may remove itself; two listeners that
// remove each other from two threads at once would wait for each other.
// A listener's exception is not caught: it stops the dispatch and reaches the caller.
//
// Listeners are named by the token Add returns, or by an (object, member function) binding;
// removing a binding takes out the most recently added equal entry, so a binding added twice is
// called twice until removed twice.
//
// Changes copy the list (copy on write) so a dispatch never sees it change. `Lock` guards the
// list pointer: a no-op lock for main-thread events, std::mutex for ConcurrentEvent, whose
// listeners may be added, removed and invoked from any thread.
template <class Lock, class... Args>
class BasicEvent final {
public:
    using Handler = std::function<void(Args...)>;

    BasicEvent() : _impl(std::make_shared<Impl>()) {}
    BasicEvent(const BasicEvent&) = delete;
    BasicEvent& operator=(const BasicEvent&) = delete;

    EventToken Add(Handler handler) { return Insert(HandlerKey{}, std::move(handler)); }

    // A binding on an engine object (anything with Life(), as components have) is skipped once
    // the object is destroyed, so a component that forgot to unsubscribe is never called dead.
    template <class T>
    EventToken Add(T* target, void (T::*method)(Args...)) {
        return Insert(HandlerKey::Of(target, method), Bind(target, method));
    }

    template <class T>
    EventToken Add(const T* target, void (T::*method)(Args...) const) {
        return Insert(HandlerKey::Of(target, method), Bind(target, method));
    }

    // Removes the entry with that token; false when there is none.
    bool Remove(EventToken token) {
        return Erase([token](const Entry& entry) { return entry.token == token; });
    }

    template <class T>
    bool Remove(T* target, void (T::*method)(Args...)) {
        const HandlerKey key = HandlerKey::Of(target, method);
        return Erase([&key](const Entry& entry) { return entry.key == key; });
    }

    template <class T>
    bool Remove(const T* target, void (T::*method)(Args...) const) {
        const HandlerKey key = HandlerKey::Of(target, method);
        return Erase([&key](const Entry& entry) { return entry.key == key; });
    }

    // Removes every binding on that object; returns how many.
    int RemoveAll(const void* target) {
        std::shared_ptr<const List> before;
        int removed = 0;
        {
            std::lock_guard guard(_impl->lock);
            before = _impl->list;
            auto next = std::make_shared<List>(*before);
            removed = static_cast<int>(
                std::erase_if(*next, [target](const Entry& e) { return e.key.Target() == target; }));
            _impl->list = std::move(next);
        }
        for (const Entry& entry : *before) {
            if (entry.key.Target() == target) {
                Retire(entry);
            }
        }
        return removed;
    }

    void Clear() {
        std::shared_ptr<const List> before;
        {
            std::lock_guard guard(_impl->lock);
            before = std::exchange(_impl->list, std::make_shared<List>());
        }
        for (const Entry& entry : *before) {
            Retire(entry);
        }
    }

    // An entry that removes itself when the returned connection goes out of scope.
    [[nodiscard]] ScopedConnection Connect(Handler handler) {
        const EventToken token = Add(std::move(handler));
        std::weak_ptr<Impl> weak = _impl;
        return ScopedConnection([weak, token] {
            if (auto impl = weak.lock()) {
                EraseFrom(*impl, [token](const Entry& entry) { return entry.token == token; });
            }
        });
    }

    int Count() const { return static_cast<int>(Snapshot()->size()); }
    bool HasListeners() const { return !Snapshot()->empty(); }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = Snapshot();
        for (const Entry& entry : *snapshot) {
            if constexpr (Concurrent) {
                if (!entry.calls->Enter()) {
                    continue;
                }
                const HandlerCall call(*entry.calls);
                entry.handler(args...);
            } else {
                entry.handler(args...);
            }
        }
    }

private:
    static constexpr bool Concurrent = !std::is_same_v<Lock, NoLock>;

    struct Entry {
        EventToken token;
        HandlerKey key;
        Handler handler;
        // Concurrent events only.
        std::shared_ptr<HandlerCalls> calls;
    };

    static void Retire(const Entry& entry) {
        if constexpr (Concurrent) {
            entry.calls->Retire();
        }
    }
    using List = std::vector<Entry>;
    struct Impl {
        Lock lock;
        std::shared_ptr<const List> list = std::make_shared<List>();
    };

    template <class T, class Method>
    static Handler Bind(T* target, Method method) {
        if constexpr (requires { target->Life()->alive; }) {
            using Life = typename std::remove_cvref_t<decltype(target->Life())>::element_type;
            std::weak_ptr<Life> life = target->Life();
            return [target, method, life](Args... args) {
                if (const auto alive = life.lock(); alive != nullptr && alive->alive) {
                    (target->*method)(std::forward<Args>(args)...);
                }
            };
        } else {
            return [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        }
    }

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard guard(_impl->lock);
        return _impl->list;
    }

    EventToken Insert(HandlerKey key, Handler handler) {
        const EventToken token = EventToken::Next();
        if (!handler) {
            return token;  // an empty handler is a no-op listener; nothing to call
        }
        std::shared_ptr<HandlerCalls> calls = Concurrent ? std::make_shared<HandlerCalls>() : nullptr;
        std::lock_guard guard(_impl->lock);
        auto next = std::make_shared<List>(*_impl->list);
        next->push_back(Entry{token, key, std::move(handler), std::move(calls)});
        _impl->list = std::move(next);
        return token;
    }

    template <class Match>
    bool Erase(Match match) {
        return EraseFrom(*_impl, match);
    }

    template <class Match>
    static bool EraseFrom(Impl& impl, Match match) {
        std::optional<Entry> removed;
        {
            std::lock_guard guard(impl.lock);
            const List& current = *impl.list;
            const auto found = std::find_if(current.rbegin(), current.rend(), match);
            if (found == current.rend()) {
                return false;
            }
            auto next = std::make_shared<List>(current);
            const auto at = next->begin() + (std::distance(found, current.rend()) - 1);
            removed = std::move(*at);
            next->erase(at);
            impl.list = std::move(next);
        }
        // Outside the lock: the calls waited for may themselves change the list.
        Retire(*removed);
        return true;
    }

    std::shared_ptr<Impl> _impl;
};

}  // namespace engine

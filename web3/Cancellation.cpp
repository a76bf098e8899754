/*
 * Shares one cancelled flag and callback list between a source and its tokens. Register adds to
 * the list, Unregister removes by number, and Cancel sets the flag and runs what is left.
 */
#include "web3/Cancellation.h"

#include <algorithm>
#include <utility>

namespace omnara {

CancellationToken::CancellationToken() : _state(std::make_shared<State>()) {}

std::size_t CancellationToken::Register(std::function<void()> callback) const {
    if (_state->cancelled) {
        callback();
        // Real registrations count from 1, so passing this 0 to Unregister removes nothing.
        return 0;
    }
    const std::size_t registration = _state->next++;
    _state->callbacks.emplace_back(registration, std::move(callback));
    return registration;
}

void CancellationToken::Unregister(std::size_t registration) const {
    auto& callbacks = _state->callbacks;
    callbacks.erase(std::remove_if(callbacks.begin(), callbacks.end(),
                                   [registration](const auto& entry) { return entry.first == registration; }),
                    callbacks.end());
}

void CancellationTokenSource::Cancel() {
    // A callback may end the owner of this source: nothing of it is touched after them.
    const std::shared_ptr<CancellationToken::State> state = _token._state;
    if (state->cancelled) {
        return;
    }
    // Set before the callbacks run, so one that registers another sees it run at once, and one
    // that cancels again returns early.
    state->cancelled = true;
    // Moved out so that callbacks can call Unregister without changing the list being walked; an
    // entry unregistered at that point still runs.
    auto callbacks = std::move(state->callbacks);
    state->callbacks.clear();
    for (auto& [registration, callback] : callbacks) {
        callback();
    }
}

}  // namespace omnara

/*
 * Hands out permits through results that finish at once or later. A wait that finds no permit is
 * queued with a cancellation callback, and either Release or that callback takes it out of the
 * queue and finishes it.
 */
#include "web3/AsyncSemaphore.h"

#include <algorithm>
#include <utility>

namespace omnara {

AsyncSemaphore::AsyncSemaphore(int initialCount, int maxCount) : _count(initialCount), _maxCount(maxCount) {}

PendingResult<bool> AsyncSemaphore::WaitAsync(const CancellationToken& token) {
    PendingResult<bool> result;
    if (token.IsCancellationRequested()) {
        result.Fail(OperationCanceledException().what());
        return result;
    }
    if (_count > 0 && _waiters.empty()) {
        --_count;
        result.Complete(true);
        return result;
    }
    auto waiter = std::make_shared<Waiter>(Waiter{result, token});
    _waiters.push_back(waiter);
    // The callback holds the waiter weakly: the waiter owns the token, whose state owns the
    // callback, so a strong reference would form a cycle. A waiter already granted, or gone with
    // the semaphore, locks to null, and then the semaphore is not touched.
    waiter->registration = token.Register([this, weak = std::weak_ptr<Waiter>(waiter)] {
        const auto cancelled = weak.lock();
        if (cancelled == nullptr) {
            return;
        }
        // Removed before it fails, so a completion handler that calls Release cannot grant the
        // permit to this waiter.
        _waiters.erase(std::remove(_waiters.begin(), _waiters.end(), cancelled), _waiters.end());
        cancelled->result.Fail(OperationCanceledException().what());
    });
    return result;
}

void AsyncSemaphore::Release() {
    if (!_waiters.empty()) {
        const std::shared_ptr<Waiter> next = _waiters.front();
        _waiters.pop_front();
        // The permit passes straight on and the count stays as it is. Unregistering first keeps a
        // later cancel from reaching a granted wait.
        next->token.Unregister(next->registration);
        next->result.Complete(true);
        return;
    }
    _count = std::min(_count + 1, _maxCount);
}

}  // namespace omnara

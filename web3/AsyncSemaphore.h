#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "web3/Cancellation.h"
#include "web3/PendingResult.h"

namespace omnara {

// A counting semaphore whose waits finish later: waiters get free permits in the order they
// started to wait, and a wait whose token is cancelled fails with the cancellation message and
// takes no permit. Main thread.
class AsyncSemaphore final {
public:
    AsyncSemaphore(int initialCount, int maxCount);

    // Succeeds once a permit is held by the caller, who gives it back with Release.
    PendingResult<bool> WaitAsync(const CancellationToken& token);
    // Hands the permit to the longest waiter, else frees it; never above the maximum.
    void Release();
    int CurrentCount() const { return _count; }

private:
    struct Waiter {
        PendingResult<bool> result;
        CancellationToken token;
        std::size_t registration = 0;
    };
    int _count;
    int _maxCount;
    std::deque<std::shared_ptr<Waiter>> _waiters;
};

}  // namespace omnara

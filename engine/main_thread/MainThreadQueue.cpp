/*
 * Collects actions under a mutex and runs them in batches outside it.
 */
#include "engine/main_thread/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine {

void MainThreadQueue::Post(Action action) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(action));
}

int MainThreadQueue::RunPending() {
    // Swapping into a local batch frees the lock before any action runs, so an action can call
    // Post without deadlocking on the mutex.
    std::vector<Action> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_pending);
    }
    // One failing action must not cost the others their turn.
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Exception(std::string("Main-thread action failed: ") + error.what());
        } catch (...) {
            Log::Exception("Main-thread action failed");
        }
    }
    // Failed actions count too: two run with one throwing gives 2.
    return static_cast<int>(batch.size());
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

}  // namespace engine

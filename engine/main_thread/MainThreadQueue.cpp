#include "engine/main_thread/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(Action action) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(action));
}

int MainThreadQueue::RunPending() {
    std::vector<Action> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_pending);
    }
    for (auto& action : batch) {
        action();
    }
    return static_cast<int>(batch.size());
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

}  // namespace engine

#include "device/stand_in/AnswerScheduler.h"

#include <chrono>
#include <condition_variable>
#include <stop_token>
#include <utility>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace device {

AnswerScheduler::~AnswerScheduler() {
    if (_engine != nullptr && engine::Engine::Current() == _engine) {
        _engine->RemoveHook(_hook);
    }
    std::vector<std::jthread> workers;
    {
        std::lock_guard lock(_workersMutex);
        workers.swap(_workers);
    }
    for (std::jthread& worker : workers) {
        worker.request_stop();
        // An answer may drop the last owner of its own service; that worker cannot join itself.
        if (worker.get_id() == std::this_thread::get_id()) {
            worker.detach();
        }
    }
}

void AnswerScheduler::OnMainThread(double delaySeconds, std::function<void()> answer) {
    engine::Engine* current = engine::Engine::Current();
    if (current == nullptr) {
        engine::Log::Error("A device stand-in has no engine to answer on; the answer is dropped");
        return;
    }
    if (_engine != current) {
        std::weak_ptr<Queue> queue = _queue;
        _hook = current->AddFrameHook(engine::FramePhase::BeginFrame, [queue] {
            if (auto live = queue.lock()) {
                RunDue(*live);
            }
        });
        _engine = current;
    }
    _queue->pending.push_back({delaySeconds, std::move(answer)});
}

void AnswerScheduler::RunDue(Queue& queue) {
    const double frame = engine::Time::UnscaledDeltaTime();
    std::vector<std::function<void()>> due;
    for (auto it = queue.pending.begin(); it != queue.pending.end();) {
        it->remainingSeconds -= frame;
        if (it->remainingSeconds <= 0) {
            due.push_back(std::move(it->answer));
            it = queue.pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& answer : due) {
        answer();
    }
}

void AnswerScheduler::OnWorkerThread(double delaySeconds, std::function<void()> answer) {
    std::lock_guard lock(_workersMutex);
    _workers.emplace_back([delaySeconds, answer = std::move(answer)](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock waitLock(mutex);
        const auto delay = std::chrono::duration<double>(delaySeconds);
        if (!wake.wait_for(waitLock, stop, delay, [] { return false; }) && !stop.stop_requested()) {
            answer();
        }
    });
}

int AnswerScheduler::PendingOnMainThread() const {
    return static_cast<int>(_queue->pending.size());
}

}  // namespace device

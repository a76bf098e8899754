#include "device/stand_in/AnswerScheduler.h"

#include <chrono>
#include <condition_variable>
#include <stop_token>
#include <utility>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Guarded.h"
#include "engine/time/Time.h"

namespace device {

namespace {

constexpr const char* AnswerWhat = "A device stand-in's answer";

}  // namespace

AnswerScheduler::~AnswerScheduler() {
    _hook.Reset();
    std::vector<Worker> workers;
    {
        std::lock_guard lock(_workersMutex);
        workers.swap(_workers);
    }
    for (Worker& worker : workers) {
        worker.thread.request_stop();
        // An answer may drop the last owner of its scheduler; its own thread cannot join itself
        // and ends on its own once the answer returns.
        if (worker.thread.get_id() == std::this_thread::get_id()) {
            worker.thread.detach();
        }
    }
}

void AnswerScheduler::OnMainThread(double delaySeconds, std::function<void()> answer) {
    engine::Engine* current = engine::Engine::Current();
    if (current == nullptr) {
        engine::Log::Error("A device stand-in has no engine to answer on; the answer is dropped");
        return;
    }
    if (!_hook.IsIn(*current)) {
        std::weak_ptr<Queue> queue = _queue;
        _hook = current->AddScopedFrameHook(engine::FramePhase::BeginFrame, [queue] {
            if (auto live = queue.lock()) {
                RunDue(*live);
            }
        });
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
        engine::Guarded(AnswerWhat, answer);
    }
}

void AnswerScheduler::OnWorkerThread(double delaySeconds, std::function<void()> answer) {
    std::lock_guard lock(_workersMutex);
    JoinDoneWorkers();
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([delaySeconds, answer = std::move(answer), done](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock waitLock(mutex);
        const auto delay = std::chrono::duration<double>(delaySeconds);
        if (!wake.wait_for(waitLock, stop, delay, [] { return false; }) && !stop.stop_requested()) {
            engine::Guarded(AnswerWhat, answer);
        }
        done->store(true);
    });
    _workers.push_back({std::move(thread), std::move(done)});
}

void AnswerScheduler::JoinDoneWorkers() {
    std::erase_if(_workers, [](const Worker& worker) { return worker.done->load(); });
}

int AnswerScheduler::PendingOnMainThread() const {
    return static_cast<int>(_queue->pending.size());
}

int AnswerScheduler::WorkerThreads() {
    std::lock_guard lock(_workersMutex);
    JoinDoneWorkers();
    return static_cast<int>(_workers.size());
}

}  // namespace device

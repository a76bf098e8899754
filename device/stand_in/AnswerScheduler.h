#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/runtime/Engine.h"

namespace device {

// Delivers a stand-in's answers later, never inside the call that asked: on the main thread at
// the start of the first frame by which the delay has passed in real time (counted in the
// engine's frames, so a headless run is repeatable), or on a worker thread of its own after the
// delay in wall-clock time, as services that answer from their own threads do. Answers still
// pending when the scheduler goes are dropped; its workers are stopped and joined (but for the
// worker whose answer let the scheduler go).
class AnswerScheduler final {
public:
    AnswerScheduler() = default;
    ~AnswerScheduler();
    AnswerScheduler(const AnswerScheduler&) = delete;
    AnswerScheduler& operator=(const AnswerScheduler&) = delete;

    // Needs a running engine; without one the answer is dropped with an error line.
    void OnMainThread(double delaySeconds, std::function<void()> answer);
    void OnWorkerThread(double delaySeconds, std::function<void()> answer);

    // Main-thread answers not yet delivered.
    int PendingOnMainThread() const;

private:
    struct Pending {
        double remainingSeconds;
        std::function<void()> answer;
    };
    struct Queue {
        std::vector<Pending> pending;
    };

    static void RunDue(Queue& queue);

    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
    engine::Engine* _engine = nullptr;
    engine::Engine::HookId _hook = 0;
    std::mutex _workersMutex;
    std::vector<std::jthread> _workers;
};

}  // namespace device

#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/runtime/ScopedHook.h"

namespace device {

// Delivers a stand-in's answers later, never inside the call that asked: on the main thread at
// the start of the first frame by which the delay has passed in real time (counted in the
// engine's frames, so a headless run is repeatable), or on a worker thread of its own after the
// delay in wall-clock time, as services that answer from their own threads do. An answer that
// throws is logged and the others still come. Workers that have answered are joined as new ones
// start. Answers still pending when the scheduler goes are dropped; its workers are stopped and
// joined (but for the worker whose answer let the scheduler go).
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
    // Worker threads still held: those not done answering, and those done since the last join.
    int WorkerThreads();

private:
    struct Pending {
        double remainingSeconds;
        std::function<void()> answer;
    };
    struct Queue {
        std::vector<Pending> pending;
    };

    struct Worker {
        std::jthread thread;
        // Set by the thread once its answer is over; shared, as the answer may end the scheduler.
        std::shared_ptr<std::atomic<bool>> done;
    };

    static void RunDue(Queue& queue);
    // With _workersMutex held.
    void JoinDoneWorkers();

    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
    engine::ScopedHook _hook;
    std::mutex _workersMutex;
    std::vector<Worker> _workers;
};

}  // namespace device

#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/ConcurrentEvent.h"
#include "framework/platform/MainThreadCallbackList.h"

namespace norvo {

// A node of the start-up graph. Running a step runs its unfinished dependencies first, waits for
// the last of them, then does the step's own work (InternalStep), which ends, now or later and on
// any thread, in FinalizeStep. The finish itself always happens on the main thread at the next
// run of the main-thread list, never inside Run: the step counts as initialised and raises
// Initialized once. A step reached through several dependants runs once.
class SDKInitializationStep : public std::enable_shared_from_this<SDKInitializationStep> {
public:
    SDKInitializationStep(std::string name, MainThreadRunner runFromMainThread);
    virtual ~SDKInitializationStep();
    SDKInitializationStep(const SDKInitializationStep&) = delete;
    SDKInitializationStep& operator=(const SDKInitializationStep&) = delete;

    // Set when the graph is read, before anything runs.
    void SetDependencies(std::vector<std::shared_ptr<SDKInitializationStep>> dependencies);
    const std::vector<std::shared_ptr<SDKInitializationStep>>& Dependencies() const { return _dependencies; }

    // Starts the step; a second call does nothing.
    void Run();
    // Raised once, on the main thread, when the step has finished. A listener added after that
    // is never called: late code reads IsInitialized instead. Listeners may be added and removed
    // from any thread.
    engine::ConcurrentEvent<>& Initialized() { return _initialized; }
    bool IsInitialized() const { return _isInitialized.load(); }
    bool IsInitRequested() const { return _initRequested; }
    const std::string& Name() const { return _name; }

protected:
    // The step's own work; the base step has none and finishes at once.
    virtual void InternalStep();
    // Finishes the step on the main thread; callable from any thread.
    void FinalizeStep();

    // The calling thread's id, for the log lines.
    static std::string ThreadId();

private:
    struct DependencyStatus {
        SDKInitializationStep* step = nullptr;
        bool finished = false;
        engine::EventToken listener;
    };

    void AfterInit(SDKInitializationStep* dependency);
    void FinishOnMainThread();

    const std::string _name;
    const MainThreadRunner _runFromMainThread;
    std::vector<std::shared_ptr<SDKInitializationStep>> _dependencies;
    std::vector<DependencyStatus> _dependencyInitStatus;
    engine::ConcurrentEvent<> _initialized;
    bool _initRequested = false;
    std::atomic<bool> _isInitialized{false};
};

}  // namespace norvo

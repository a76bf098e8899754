#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/WaitRequest.h"

namespace engine {

class FrameClock;

// Runs routines for their owners (components). A started routine runs at once up to its first
// wait; the frame loop then resumes it in the pass its wait belongs to:
//  RunFixedStep   after each fixed step: WaitForFixedUpdate
//  RunFrame       after Update: NextFrame, game and real seconds, wait-until, async operations
//  RunEndOfFrame  after LateUpdate: WaitForEndOfFrame
// Routines are resumed in the order they were started. A routine is never resumed twice in one
// pass; a wait started in a pass ends in a later one. An exception that leaves a routine ends
// it: inside Start it reaches the caller, inside a nested routine the awaiting one, elsewhere it
// is logged.
class RoutineScheduler final {
public:
    // Without a clock the scheduler reads FrameClock::Current() (the running engine's).
    explicit RoutineScheduler(const FrameClock* clock = nullptr);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(const void* owner, Routine routine, std::string name = {});
    // A routine stopped while it waits ends at once; one stopped by its own code ends at its
    // next wait, even one that need not wait, and starts no nested routine there. Its nested
    // routine ends with it. Routines waiting for it go on in the next frame.
    bool Stop(RoutineHandle routine);
    int Stop(const void* owner, std::string_view name);
    int StopAll(const void* owner);

    bool IsRunning(RoutineHandle routine) const;
    int Count() const { return static_cast<int>(_byId.size()); }
    int CountOwnedBy(const void* owner) const;

    void RunFixedStep();
    void RunFrame();
    void RunEndOfFrame();

    // For the awaitables. Suspend answers false when the routine need not wait.
    bool Suspend(std::uint64_t id, const WaitRequest& spec);
    bool StartNested(std::uint64_t parentId, Routine child);
    std::exception_ptr TakePassedError(std::uint64_t id);

private:
    struct State {
        std::uint64_t id = 0;
        const void* owner = nullptr;
        std::string name;
        Routine::Handle handle;
        WaitRequest wait;
        bool waiting = false;
        std::int64_t waitFrame = 0;
        std::int64_t targetFrame = 0;
        std::int64_t targetStep = 0;
        std::chrono::nanoseconds targetTime{0};
        std::uint64_t nestedParent = 0;
        std::uint64_t nestedChild = 0;
        std::vector<std::uint64_t> waiters;
        std::exception_ptr passedError;
        bool running = false;
        bool stopped = false;
    };

    const FrameClock& Clock() const;
    State* Find(std::uint64_t id) const;
    std::exception_ptr Resume(State& state);
    std::exception_ptr Finish(State& state);
    void Kill(State& state);
    void ReleaseWaiters(State& state);
    template <class Due>
    void RunPass(Due&& due);
    void Compact();

    const FrameClock* _clock;
    std::vector<std::unique_ptr<State>> _routines;
    std::unordered_map<std::uint64_t, State*> _byId;
    std::uint64_t _lastId = 0;
    std::int64_t _endOfFrameRanFor = -1;
};

}  // namespace engine

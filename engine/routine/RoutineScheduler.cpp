/*
 * Keeps started coroutines and resumes each one when its wait is due. Start and StartNested run a
 * routine up to its first wait, Suspend records what it waits for, and the fixed-step, frame and
 * end-of-frame passes look for waits that have come due. Coroutines are resumed in Resume alone,
 * which leads to Finish when the body has ended and to Kill when it was stopped meanwhile.
 * _routines owns the states and _byId finds the live ones; ended states stay in _routines until
 * Compact.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/FrameClock.h"

namespace engine {
namespace {

// Rethrows to learn the type: a std::exception adds its what(), anything else is logged without a
// reason.
void LogFailure(const std::string& name, const std::exception_ptr& error) {
    const std::string label = name.empty() ? "A routine" : "Routine '" + name + "'";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(label + " failed: " + e.what());
    } catch (...) {
        Log::Exception(label + " failed");
    }
}

}  // namespace

RoutineScheduler::RoutineScheduler(const FrameClock* clock) : _clock(clock) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : _routines) {
        if (state->handle) {
            state->handle.destroy();
        }
    }
}

// Without a clock of its own the scheduler asks for the current one at each call.
const FrameClock& RoutineScheduler::Clock() const {
    return _clock != nullptr ? *_clock : FrameClock::Current();
}

// Finish and Kill take the id out, so an ended routine gives null even while its state is still in
// _routines.
RoutineScheduler::State* RoutineScheduler::Find(std::uint64_t id) const {
    const auto found = _byId.find(id);
    return found != _byId.end() ? found->second : nullptr;
}

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine, std::string name) {
    if (!routine.IsValid()) {
        return {};
    }
    auto created = std::make_unique<State>();
    State& state = *created;
    state.id = ++_lastId;
    state.owner = owner;
    state.name = std::move(name);
    state.handle = routine.Release();
    state.handle.promise().scheduler = this;
    state.handle.promise().id = state.id;
    // Registered before the first Resume, because the body may already wait, start nested routines
    // or stop itself. The state is held by pointer, so its address stays the same when _routines
    // grows.
    _byId[state.id] = &state;
    _routines.push_back(std::move(created));

    const RoutineHandle handle{state.id};
    // An exception thrown before the first wait goes to the caller of Start; one thrown in a later
    // pass is logged.
    if (std::exception_ptr error = Resume(state)) {
        std::rethrow_exception(error);
    }
    return handle;
}

// Gives the answer for await_suspend: true suspends the parent, false lets it go on at once.
bool RoutineScheduler::StartNested(std::uint64_t parentId, Routine child) {
    State* parent = Find(parentId);
    if (parent != nullptr && parent->stopped) {
        return true;  // its owner may be gone: the child never runs, the parent ends at this wait
    }
    if (parent == nullptr || !child.IsValid()) {
        return false;
    }
    auto created = std::make_unique<State>();
    State& state = *created;
    state.id = ++_lastId;
    // The child shares the owner but gets no name; stopping the parent by name still ends it,
    // through nestedChild.
    state.owner = parent->owner;
    state.handle = child.Release();
    state.handle.promise().scheduler = this;
    state.handle.promise().id = state.id;
    state.nestedParent = parentId;
    _byId[state.id] = &state;
    _routines.push_back(std::move(created));

    const std::uint64_t childId = state.id;
    // Set before the child runs, so that stopping the parent from inside the child also reaches
    // the child.
    parent->nestedChild = childId;
    if (std::exception_ptr error = Resume(state)) {
        LogFailure({}, error);  // only when the parent is gone meanwhile
    }
    // Looked up again because the child's first run may have stopped the parent.
    parent = Find(parentId);
    if (parent == nullptr || parent->stopped) {
        return true;  // stopped by the child: suspend, and the resume loop ends it
    }
    // Still registered means the child is waiting, so the parent waits for it. A child that ended
    // in its first run is gone from _byId, and the parent goes on without suspending.
    if (State* running = Find(childId)) {
        parent->wait = WaitRequest{};
        parent->wait.kind = WaitRequest::Kind::Routine;
        parent->wait.routine = childId;
        parent->waiting = true;
        running->waiters.push_back(parentId);
        return true;
    }
    parent->nestedChild = 0;
    return false;
}

// Clears the error as it hands it over, so it is thrown in the parent once.
std::exception_ptr RoutineScheduler::TakePassedError(std::uint64_t id) {
    State* state = Find(id);
    if (state == nullptr) {
        return nullptr;
    }
    std::exception_ptr error = state->passedError;
    state->passedError = nullptr;
    return error;
}

// True means suspend. A stopped routine is told to suspend too, so control returns to Resume,
// which ends it.
bool RoutineScheduler::Suspend(std::uint64_t id, const WaitRequest& spec) {
    State* state = Find(id);
    if (state == nullptr || state->stopped) {
        return true;
    }
    // A condition that already holds, or an empty one, costs no frame: the routine goes on at
    // once.
    if ((spec.kind == WaitRequest::Kind::Until || spec.kind == WaitRequest::Kind::Operation) &&
        (!spec.until || spec.until())) {
        return false;
    }
    const FrameClock& clock = Clock();
    const std::int64_t frame = clock.FrameCount();
    state->wait = spec;
    state->waiting = true;
    state->waitFrame = frame;
    switch (spec.kind) {
        case WaitRequest::Kind::GameSeconds:
            // A wait of zero or less still lasts until the next frame.
            if (spec.duration.count() <= 0) {
                state->wait.kind = WaitRequest::Kind::NextFrame;
            }
            state->targetTime = clock.GameTimeExact() + spec.duration;
            break;
        case WaitRequest::Kind::RealSeconds:
            if (spec.duration.count() <= 0) {
                state->wait.kind = WaitRequest::Kind::NextFrame;
            }
            state->targetTime = clock.RealTimeExact() + spec.duration;
            break;
        case WaitRequest::Kind::FixedStep:
            // With the count at 7 the wait is due when it reaches 8, never in the step under way.
            state->targetStep = clock.FixedStepCount() + 1;
            break;
        case WaitRequest::Kind::EndOfFrame:
            // In frame 10 a wait begun before the end-of-frame pass is due in frame 10; one begun
            // during or after it is due in frame 11.
            state->targetFrame = _endOfFrameRanFor == frame ? frame + 1 : frame;
            break;
        case WaitRequest::Kind::Routine: {
            State* awaited = Find(spec.routine);
            // A routine that has ended, or the caller itself, is not waited for, as nothing would
            // ever wake the waiter.
            if (awaited == nullptr || awaited == state) {
                state->waiting = false;
                return false;
            }
            awaited->waiters.push_back(id);
            break;
        }
        default:
            break;
    }
    // Other waits are not looked at before the next frame: a very short GameSeconds wait begun in
    // frame 5 can end in frame 6 at the earliest.
    state->targetFrame = spec.kind == WaitRequest::Kind::EndOfFrame ? state->targetFrame : frame + 1;
    return true;
}

// Returns the exception of a routine that ended with one and had no live parent to take it; the
// caller throws or logs it.
std::exception_ptr RoutineScheduler::Resume(State& state) {
    state.waiting = false;
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.handle.done()) {
        return Finish(state);
    }
    // Stop only marks a running routine, since a coroutine cannot be destroyed while it executes.
    // It is suspended now, so it can be.
    if (state.stopped) {
        Kill(state);
    }
    return nullptr;
}

std::exception_ptr RoutineScheduler::Finish(State& state) {
    // Copied out first, because the promise is destroyed along with the frame.
    std::exception_ptr error = state.handle.promise().error;
    state.handle.destroy();
    state.handle = nullptr;
    _byId.erase(state.id);
    // The parent gets the error and rethrows it when it resumes; with no parent left it goes back
    // to the caller of Resume.
    if (error != nullptr && state.nestedParent != 0) {
        if (State* parent = Find(state.nestedParent)) {
            parent->passedError = error;
            error = nullptr;
        }
    }
    if (State* parent = Find(state.nestedParent)) {
        parent->nestedChild = 0;
    }
    // Waiters go on at once, in the pass where this routine ended.
    std::vector<std::uint64_t> waiters;
    waiters.swap(state.waiters);
    for (std::uint64_t waiterId : waiters) {
        State* waiter = Find(waiterId);
        // Checked for each waiter just before resuming it, since one resumed earlier may have
        // stopped it or given it another wait.
        if (waiter != nullptr && waiter->waiting && !waiter->running && !waiter->stopped &&
            waiter->wait.kind == WaitRequest::Kind::Routine && waiter->wait.routine == state.id) {
            if (std::exception_ptr failed = Resume(*waiter)) {
                LogFailure(waiter->name, failed);
            }
        }
    }
    return error;
}

void RoutineScheduler::Kill(State& state) {
    if (!state.handle) {
        return;
    }
    // The handle and id are cleared first and the frame destroyed last: destructors of the
    // routine's locals may call the scheduler, and must find this routine already gone.
    Routine::Handle handle = state.handle;
    state.handle = nullptr;
    _byId.erase(state.id);
    if (State* parent = Find(state.nestedParent)) {
        parent->nestedChild = 0;
    }
    if (state.nestedChild != 0) {
        Stop(RoutineHandle{state.nestedChild});
    }
    ReleaseWaiters(state);
    handle.destroy();
}

// Waiters of a stopped routine are not resumed here, unlike in Finish: each gets a fresh request
// with the next frame as its target.
void RoutineScheduler::ReleaseWaiters(State& state) {
    const std::int64_t frame = Clock().FrameCount();
    for (std::uint64_t waiterId : state.waiters) {
        State* waiter = Find(waiterId);
        if (waiter != nullptr && waiter->waiting && waiter->wait.kind == WaitRequest::Kind::Routine &&
            waiter->wait.routine == state.id) {
            waiter->wait = WaitRequest{};
            waiter->waitFrame = frame;
            waiter->targetFrame = frame + 1;
        }
    }
    state.waiters.clear();
}

bool RoutineScheduler::Stop(RoutineHandle routine) {
    State* state = Find(routine.id);
    if (state == nullptr || state->stopped) {
        return false;
    }
    state->stopped = true;
    // A waiting routine is destroyed at once. A running one is marked, its nested child is
    // stopped, and Resume destroys it when control comes back.
    if (!state->running) {
        Kill(*state);
    } else if (state->nestedChild != 0) {
        Stop(RoutineHandle{state->nestedChild});
    }
    return true;
}

int RoutineScheduler::Stop(const void* owner, std::string_view name) {
    std::vector<std::uint64_t> matching;
    for (const auto& state : _routines) {
        if (state->handle && state->owner == owner && state->name == name) {
            matching.push_back(state->id);
        }
    }
    int stopped = 0;
    for (std::uint64_t id : matching) {
        stopped += Stop(RoutineHandle{id}) ? 1 : 0;
    }
    return stopped;
}

int RoutineScheduler::StopAll(const void* owner) {
    // Ids are gathered before any stop, because destroying a frame runs destructors that may
    // change _routines. A nested child ended along with its parent is not counted again: a waiting
    // parent and its child give 1, not 2.
    std::vector<std::uint64_t> matching;
    for (const auto& state : _routines) {
        if (state->handle && state->owner == owner) {
            matching.push_back(state->id);
        }
    }
    int stopped = 0;
    for (std::uint64_t id : matching) {
        stopped += Stop(RoutineHandle{id}) ? 1 : 0;
    }
    return stopped;
}

// A waiting routine counts as running; one marked as stopped does not, even if its body has yet to
// return.
bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    const State* state = Find(routine.id);
    return state != nullptr && !state->stopped;
}

int RoutineScheduler::CountOwnedBy(const void* owner) const {
    return static_cast<int>(std::count_if(_byId.begin(), _byId.end(), [owner](const auto& entry) {
        return entry.second->owner == owner && !entry.second->stopped;
    }));
}

template <class Due>
void RoutineScheduler::RunPass(Due&& due) {
    // Routines started during the pass are appended; their waits are not due in this pass.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        // Indexed afresh each round, since a resumed routine may start others and make the vector
        // move its storage.
        State* state = _routines[i].get();
        if (!state->handle || !state->waiting || state->running || state->stopped) {
            continue;
        }
        bool ready = false;
        try {
            // The check may call a routine's own condition. If that throws, this routine is
            // stopped and the pass goes on with the rest.
            ready = due(*state);
        } catch (...) {
            LogFailure(state->name, std::current_exception());
            Stop(RoutineHandle{state->id});
            continue;
        }
        if (ready) {
            if (std::exception_ptr error = Resume(*state)) {
                LogFailure(state->name, error);
            }
        }
    }
    // Left until after the loop, so that no index shifts during the pass.
    Compact();
}

void RoutineScheduler::RunFixedStep() {
    const std::int64_t step = Clock().FixedStepCount();
    RunPass([step](const State& state) {
        return state.wait.kind == WaitRequest::Kind::FixedStep && step >= state.targetStep;
    });
}

void RoutineScheduler::RunFrame() {
    const FrameClock& clock = Clock();
    const std::int64_t frame = clock.FrameCount();
    RunPass([&clock, frame](const State& state) {
        // Comes before the switch, so a condition is not called again in the frame where its wait
        // began.
        if (frame < state.targetFrame) {
            return false;
        }
        switch (state.wait.kind) {
            case WaitRequest::Kind::NextFrame:
                return true;
            case WaitRequest::Kind::GameSeconds:
                return clock.GameTimeExact() >= state.targetTime;
            case WaitRequest::Kind::RealSeconds:
                return clock.RealTimeExact() >= state.targetTime;
            case WaitRequest::Kind::Until:
            case WaitRequest::Kind::Operation:
                return !state.wait.until || state.wait.until();
            // Fixed-step and end-of-frame waits belong to the other passes, and a wait for a
            // routine ends through Finish or ReleaseWaiters.
            default:
                return false;
        }
    });
}

void RoutineScheduler::RunEndOfFrame() {
    const std::int64_t frame = Clock().FrameCount();
    _endOfFrameRanFor = frame;  // waits begun in this pass end at the next frame's end
    RunPass([frame](const State& state) {
        return state.wait.kind == WaitRequest::Kind::EndOfFrame && frame >= state.targetFrame;
    });
}

// States are freed here rather than in Finish or Kill, whose callers still use them: RunPass reads
// the name after Resume to log a failure.
void RoutineScheduler::Compact() {
    std::erase_if(_routines,
                  [](const std::unique_ptr<State>& state) { return !state->handle && !state->running; });
}

}  // namespace engine

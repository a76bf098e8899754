#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The calls of one concurrent listener under way, so that its removal can wait for them: once
// Retire returns, the listener is never called again and no call of it is still running, but
// for one on the retiring thread itself (a listener that removes itself does not wait for its
// own call to end).
class HandlerCalls final {
public:
    // False once retired: the call is skipped.
    bool Enter();
    void Leave();
    void Retire();

private:
    bool RunningElsewhere() const;

    std::mutex _mutex;
    std::condition_variable _left;
    std::vector<std::thread::id> _callers;
    bool _retired = false;
};

// Leaves on every way out of the call, a throw included.
class HandlerCall final {
public:
    explicit HandlerCall(HandlerCalls& calls) : _calls(calls) {}
    ~HandlerCall() { _calls.Leave(); }
    HandlerCall(const HandlerCall&) = delete;
    HandlerCall& operator=(const HandlerCall&) = delete;

private:
    HandlerCalls& _calls;
};

}  // namespace engine

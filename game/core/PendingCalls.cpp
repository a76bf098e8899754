/*
 * Calls that cannot be carried out are noted in the log once per distinct text, and a shared set
 * guarded by a mutex remembers what was already written.
 */
#include "game/core/PendingCalls.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/ambient/Ambient.h"
#include "engine/log/Log.h"

namespace quendle {
namespace {

std::mutex& LoggedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::set<std::string, std::less<>>& Logged() {
    static std::set<std::string, std::less<>> logged;
    return logged;
}

void LogSkippedOnce(std::string_view caller, std::string_view call, std::string_view why) {
    std::string line;
    line.append(caller).append(": ").append(call).append(" skipped, ").append(why);
    {
        const std::scoped_lock lock(LoggedMutex());
        // The whole line is the key, so the same call with another argument, such as segment 124
        // after 123, is logged again.
        if (!Logged().insert(line).second) {
            return;
        }
    }
    // Logging happens after the lock is released, so the mutex is not held during foreign code.
    engine::Log::Info(line);
}

}  // namespace

void SkipPendingCall(std::string_view caller, std::string_view call) {
    LogSkippedOnce(caller, call, "not built yet");
}

void SkipAbsentControllerCall(std::string_view caller, std::string_view call) {
    LogSkippedOnce(caller, call, "controller absent");
}

void ForgetSkippedCalls() {
    const std::scoped_lock lock(LoggedMutex());
    Logged().clear();
}

namespace {

// Hooks the forgetting into the ambient reset, after which the same lines can appear again.
const engine::AmbientReset skippedCallsReset{&ForgetSkippedCalls};

}  // namespace

}  // namespace quendle

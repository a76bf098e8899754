/*
 * Keeps two lists so that threads handing in work rarely meet the one running it: Add touches just
 * the locked intake, while Process counts down and runs its own list unlocked, then takes the
 * intake over. An action may therefore call Add itself without a deadlock.
 */
#include "framework/platform/MainThreadCallbackList.h"

#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

namespace norvo {
namespace {

void ReportError(std::string_view message, std::string_view exception) {
    // No stack trace is kept for a C++ exception.
    engine::Log::Error("[NORVO-PLATFORM] Error: " + std::string(message) +
                       ", Stack Trace: (not available)\n" + std::string(exception));
}

}  // namespace

void MainThreadCallbackList::Add(std::function<void()> action, float delaySeconds, bool useScaledTime) {
    if (!action) {
        return;
    }
    std::lock_guard lock(_addBufferLock);
    _addBuffer.push_back({delaySeconds, useScaledTime, std::move(action)});
}

void MainThreadCallbackList::Process(double gameDeltaTime, double unscaledDeltaTime) {
    _executedListBuffer.clear();
    for (std::size_t i = 0; i < _callbackList.size(); ++i) {
        MainThreadCallback& callback = _callbackList[i];
        // A delay of 0.05 s at 0.02 s a frame falls to 0.03, 0.01, then -0.01, and runs in the
        // third pass.
        callback._delay -= callback._useScaledTime ? gameDeltaTime : unscaledDeltaTime;
        if (callback._delay > 0) {
            continue;
        }
        try {
            callback._action();
            _executedListBuffer.push_back(i);
        } catch (const std::exception& error) {
            ReportError(error.what(), engine::DiContainer::TypeName(typeid(error)) + ": " + error.what());
        } catch (...) {
            ReportError("an exception of unknown type", "unknown exception");
        }
    }
    // Erased from the back, as each erase shifts the later indices: with 0 and 2 due, erasing 0
    // first would move entry 2 to 1.
    for (auto it = _executedListBuffer.rbegin(); it != _executedListBuffer.rend(); ++it) {
        _callbackList.erase(_callbackList.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    std::lock_guard lock(_addBufferLock);
    for (MainThreadCallback& callback : _addBuffer) {
        _callbackList.push_back(std::move(callback));
    }
    _addBuffer.clear();
}

}  // namespace norvo

/*
 * Returns the session id and offline flag from two atomics, which a call on the main thread
 * refreshes first.
 */
#include "framework/core/FrameworkSessionProperties.h"

#include <atomic>
#include <cstdint>

#include "engine/main_thread/MainThread.h"
#include "framework/core/NorvoGameManager.h"

namespace norvo {
namespace {

std::atomic<std::int64_t> lastSessionId{0};
std::atomic<bool> lastOffline{false};

}  // namespace

SessionProperty FrameworkSessionProperties() {
    if (engine::MainThread::IsCurrent()) {
        const NorvoGameManager* host = NorvoGameManager::Instance();
        const IDataManager* data = host != nullptr ? host->DataManager() : nullptr;
        const auto tracking = data != nullptr ? data->GetTracking() : nullptr;
        // Without a tracking record the stored id stays as it was: 0 at first, or the last id
        // read.
        if (tracking != nullptr && tracking->Data() != nullptr) {
            lastSessionId.store(tracking->Data()->SessionID());
        }
        lastOffline.store(!NorvoGameManager::InternetReachable());
    }
    return {lastSessionId.load(), lastOffline.load()};
}

}  // namespace norvo

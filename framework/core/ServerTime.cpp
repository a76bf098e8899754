#include "framework/core/ServerTime.h"

#include "engine/time/DeviceClock.h"
#include "framework/core/GameData.h"
#include "framework/core/IDataManager.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/TrackingData.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {

std::int64_t ServerTimeMilliseconds() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (host != nullptr && host->PlatformClient() != nullptr) {
        return host->PlatformClient()->ServerTime().value;
    }
    return engine::DeviceClock::Current().UtcNowMilliseconds().value;
}

std::int64_t SessionTimeMilliseconds() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    const IDataManager* data = host != nullptr ? host->DataManager() : nullptr;
    const auto tracking = data != nullptr ? data->GetTracking() : nullptr;
    if (const TrackingData* record = tracking != nullptr ? tracking->Data() : nullptr) {
        return record->SessionNow();
    }
    return ServerTimeMilliseconds();
}

}  // namespace norvo

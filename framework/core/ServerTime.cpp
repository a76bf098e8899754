#include "framework/core/ServerTime.h"

#include "engine/time/DeviceClock.h"
#include "framework/core/NorvoGameManager.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {

std::int64_t ServerTimeMilliseconds() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (host != nullptr && host->PlatformClient() != nullptr) {
        return host->PlatformClient()->ServerTime().value;
    }
    return engine::DeviceClock::Current().UtcNowMilliseconds().value;
}

}  // namespace norvo

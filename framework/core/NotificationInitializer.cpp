#include "framework/core/NotificationInitializer.h"

#include "engine/log/Log.h"

namespace norvo {

void NotificationInitializer::Init() {
    engine::Log::Info("[Norvo Notification] the local-notification add-on is not in this build");
}

}  // namespace norvo

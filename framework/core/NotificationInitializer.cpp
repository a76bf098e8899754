/*
 * Init logs an info line when Run() returns false; the hook is a function-local static, so its
 * callers share one instance.
 */
#include "framework/core/NotificationInitializer.h"

#include "engine/log/Log.h"

namespace norvo {

void NotificationInitializer::Init() {
    if (!Hook().Run()) {
        engine::Log::Info("[Norvo Notification] the local-notification add-on is not in this build");
    }
}

AddOnHook& NotificationInitializer::Hook() {
    static AddOnHook hook;
    return hook;
}

}  // namespace norvo

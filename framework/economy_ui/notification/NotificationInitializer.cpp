/*
 * Starts the notification add-on by instantiating its template, and registers a factory that
 * attaches NotificationController only when the name is still free, so a template the world
 * already has takes precedence.
 */
#include "framework/economy_ui/notification/NotificationInitializer.h"

#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "framework/economy_ui/notification/NotificationController.h"

namespace NorvoExternals::NorvoNotification {

void NotificationInitializer::Init() {
    engine::World& world = engine::Engine::Current()->GetWorld();
    if (!world.Templates().Contains(TemplateName)) {
        world.Templates().Register(
            TemplateName, [](engine::GameObject& root) { root.AddComponent<NotificationController>(); });
    }
    world.Instantiate(TemplateName);
}

}  // namespace NorvoExternals::NorvoNotification

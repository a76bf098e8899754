/*
 * Creates a scene object that carries the adaptive-quality component, either directly or only when
 * the current AutoQuality settings have it enabled.
 */
#include "framework/economy_ui/auto_quality/NorvoAutoQualityInitializer.h"

#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/Settings.h"
#include "framework/economy_ui/auto_quality/AdaptiveQualitySettings.h"

namespace NorvoExternals::NorvoAutoQuality {

void NorvoAutoQualityInitializer::Init() {
    engine::World& world = engine::Engine::Current()->GetWorld();
    engine::GameObject& object = world.CreateObject(ObjectName);
    object.AddComponent<AdaptiveQualitySettings>();
    // Without this the object, and the component with it, would go when its scene is unloaded.
    world.DontDestroyOnLoad(object);
}

void NorvoAutoQualityInitializer::StartWhenEnabled() {
    if (engine::Settings::Current<AutoQuality>().enabled) {
        Init();
    }
}

}  // namespace NorvoExternals::NorvoAutoQuality

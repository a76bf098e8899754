/*
 * Turns the add-on on for a world: it checks the settings, makes sure the templates are
 * registered, and creates the controller from its template, in that order.
 */
#include "framework/economy_ui/older_economics/GameEconomicsInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "framework/economy_ui/older_economics/GameEconomicsController.h"
#include "framework/economy_ui/older_economics/GameEconomicsData.h"
#include "framework/economy_ui/older_economics/OlderEconomicsTemplates.h"

namespace NorvoExternals::NorvoGameEconomics {

void GameEconomicsInitializer::Init(engine::World& world) {
    if (!engine::Settings::Current<GameEconomicsData>().EnableGameEconomics) {
        engine::Log::Info("[Norvo Game Economics] not enabled");
        return;
    }
    // Templates registered beforehand under the controller's path are kept, and a second host
    // starting in the same world does not register the set again.
    if (!world.Templates().Contains(GameEconomicsController::TemplatePath)) {
        OlderEconomicsTemplates::Register(world.Templates());
    }
    engine::GameObject* controller = world.Instantiate(GameEconomicsController::TemplatePath);
    // Instantiate can give null, in which case there is nothing to name and the add-on has no
    // controller.
    if (controller != nullptr) {
        controller->SetName(GameEconomicsController::TemplatePath);
    }
}

}  // namespace NorvoExternals::NorvoGameEconomics

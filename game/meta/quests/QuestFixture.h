#pragma once

#include "engine/core/GameObject.h"
#include "game/core/ControllerManager.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/powerups/PowerUpController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/quests/QuestController.h"
#include "game/meta/quests/RewardController.h"
#include "game/meta/scenes/LocatorFixture.h"

namespace quendle::testing {

// The starter scene's locator with the quests' peers on it: the session, the lives, the power-ups,
// the quests and their rewards, and whatever else `more` adds.
class QuestFixture : public LocatorFixture {
protected:
    void StartQuestControllers(const Wire& more) {
        StartControllers([&more](ControllerManager& controllers, engine::GameObject& object) {
            controllers.SessionDataController = object.AddComponent<SessionDataController>();
            controllers.LifeController = object.AddComponent<LifeController>();
            controllers.PowerUpController = object.AddComponent<PowerUpController>();
            controllers.QuestController = object.AddComponent<QuestController>();
            controllers.RewardController = object.AddComponent<RewardController>();
            more(controllers, object);
        });
    }
};

}  // namespace quendle::testing

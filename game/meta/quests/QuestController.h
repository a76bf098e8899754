#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class SessionDataController;
class UserController;

// The rules of the two quests: reach the next multiple of 20 levels, and destroy 500 bricks.
// Their state lives in the profile; the destroyed bricks of each finished level come in here.
class QuestController final : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    bool CheckReachLevelQuestRequirements() const;
    void ResetReachLevelQuest();
    bool CheckDestroyBricksQuestRequirements() const;
    void ResetDestroyBricksQuest();
    // Adds a finished level's bricks, at most up to the target; a complete quest is left as it
    // is. The session keeps what was added for the menu's widgets, and whether the chest waits.
    void IncreaseDestroyBricksQuestDestroyAmount(int destroyAmount);
    // Runs when the profile has loaded; the profile sets its quests up itself.
    void InitializeQuest() {}

private:
    void ResolvePeers();

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
    engine::EventToken _loadedToken;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "QuestController"};
};

}  // namespace quendle

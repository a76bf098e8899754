#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"

namespace engine {
class Text;
}

namespace quendle {

class LevelController;
class UserController;

// The endless mode's score panel: the profile's best score (0 without a profile) and the rows
// survived so far.
class InfinityHighScoreTopPanel final : public engine::Component {
public:
    engine::ObjectRef<engine::Text> _bestScoreText;
    engine::ObjectRef<engine::Text> _currentScoreText;

    void Init(LevelController& levelController);
    void OnLevelStepUpdated(int currentStep);
    void OnDestroy() override;

private:
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<LevelController> _levelController;
    engine::EventToken _scoreToken;
};

}  // namespace quendle

#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"

namespace engine {
class Text;
}

namespace quendle {

class LevelController;

// The endless mode's score panel: the best score and the rows survived so far.
class InfinityHighScoreTopPanel final : public engine::Component {
public:
    engine::ObjectRef<engine::Text> _bestScoreText;
    engine::ObjectRef<engine::Text> _currentScoreText;
    // The profile's endless best score; 0 while there is no profile.
    std::function<int()> BestScoreSource;

    void Init(LevelController& levelController);
    void OnLevelStepUpdated(int currentStep);
    void OnDestroy() override;

private:
    engine::ObjectRef<LevelController> _levelController;
    engine::EventToken _scoreToken;
};

}  // namespace quendle

#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class LevelController;

// The bar at the top of a campaign level: the level and the next one, and a mask that widens as
// the level's hit points are knocked off; the next-level ball lights up when none is left.
class GameplayProgressBar final : public engine::Component {
public:
    static constexpr float MaskFullWidth = 3716.0f;
    static constexpr float MaskMinWidth = 107.0f;
    static constexpr float MaskHeight = 252.0f;
    static constexpr float TweenSeconds = 0.2f;

    engine::ObjectRef<engine::Text> CurrentLevelText;
    engine::ObjectRef<engine::Text> NextLevelText;
    engine::ObjectRef<engine::RectTransform> ProgressMask;
    engine::ObjectRef<engine::Image> NextLevelBall;

    // Shows the bar for the field's level and follows its hit points.
    void Init(LevelController& levelController);
    void OnDestroy() override;

    static engine::Vector2 MaskSize(int total, int current);

private:
    void OnHealthUpdated();

    engine::ObjectRef<LevelController> _levelController;
    engine::EventToken _healthToken;
};

}  // namespace quendle

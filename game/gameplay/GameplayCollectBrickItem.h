#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace quendle {

// The flying copy of a destroyed brick, on its way to the brick bar.
class GameplayCollectBrickItem final : public engine::Component {
public:
    static constexpr const char* TemplateName = "GameplayCollectBrickItem";

    engine::ObjectRef<engine::SpriteRenderer> _collectBrickSpriteRenderer;
    engine::ObjectRef<engine::WorldText> _brickHealthText;
};

}  // namespace quendle

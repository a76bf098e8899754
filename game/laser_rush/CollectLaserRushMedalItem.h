#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Image;
}

namespace quendle {

// A medal flying onto the menu's laser-rush button.
class CollectLaserRushMedalItem final : public engine::Component {
public:
    engine::ObjectRef<engine::Image> _laserRushMedalImage;
};

}  // namespace quendle

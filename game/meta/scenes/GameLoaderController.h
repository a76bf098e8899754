#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace quendle {

// The whole of the boot scene: one frame after it wakes it loads "StarterScene", which replaces
// the boot scene.
class GameLoaderController final : public engine::Component {
public:
    void Awake() override;

private:
    engine::Routine LoadStarterScene();
};

}  // namespace quendle

#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace quendle {

// Stands in for the menu until it is built: it opens "GameplayScene" through the scene loader
// once the change that brought the menu in has finished (the loader takes one change at a time),
// or at once through the engine when the build has no loader.
class GameplayLauncher final : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine OpenWhenLoaderIsFree();
};

}  // namespace quendle

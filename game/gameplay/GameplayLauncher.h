#pragma once

#include "engine/core/Component.h"

namespace quendle {

// Stands in for the menu until it is built: it opens "GameplayScene" through the scene loader
// (which runs it once the change that brought the menu in has finished), or at once through the
// engine when the build has no loader. A level that cannot be played keeps the menu open.
class GameplayLauncher final : public engine::Component {
public:
    void Start() override;
};

}  // namespace quendle

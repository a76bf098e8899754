#pragma once

#include "framework/core/IModule.h"

namespace norvo {

class IGameStateSettings {
public:
    virtual ~IGameStateSettings() = default;
};

// The game-state module. Its operations come with the module.
class IGameStateManager : public virtual IModule {};

}  // namespace norvo

#pragma once

#include <string_view>

#include "framework/core/IGameStateManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/ModuleContext.h"

namespace norvo {

// Stands in for the module until it is built: it implements the module contract and nothing more,
// so it never completes.
class GameStateManager : public ModuleBase<IGameStateSettings>,
                         public IGameStateManager,
                         public BaseModuleContext {
public:
    static constexpr std::string_view ModuleKey = "game-state-module";
};

}  // namespace norvo

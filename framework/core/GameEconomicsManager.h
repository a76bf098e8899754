#pragma once

#include <string_view>

#include "framework/core/IGameEconomicsManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/ModuleContext.h"

namespace norvo {

// Stands in for the module until it is built: it implements the module contract and nothing more,
// so it never completes.
class GameEconomicsManager : public ModuleBase<IGameEconomicsSettings>,
                             public IGameEconomicsManager,
                             public BaseModuleContext {
public:
    static constexpr std::string_view ModuleKey = "game-economics-module";
};

}  // namespace norvo

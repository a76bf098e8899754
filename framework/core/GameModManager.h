#pragma once

#include <string_view>

#include "framework/core/IGameModManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/ModuleContext.h"

namespace norvo {

// Stands in for the module until it is built: it implements the module contract and nothing more,
// so it never completes; it holds no content item.
class GameModManager : public ModuleBase<IGameModSettings>, public IGameModManager, public BaseModuleContext {
public:
    static constexpr std::string_view ModuleKey = "game-mod-module";

    const NorvoContentItem* GetContentItemById(int id) const override {
        (void)id;
        return nullptr;
    }
};

}  // namespace norvo

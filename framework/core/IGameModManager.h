#pragma once

#include "framework/core/IModule.h"
#include "framework/core/NorvoContentItem.h"

namespace norvo {

class IGameModSettings {
public:
    virtual ~IGameModSettings() = default;
};

// The game-mod module: the content database.
class IGameModManager : public virtual IModule {
public:
    // Null when no item has that id.
    virtual const NorvoContentItem* GetContentItemById(int id) const = 0;
};

}  // namespace norvo

/*
 * Gives the container fallback managers for attribution and UI, so both interfaces can be resolved
 * without the real modules' libraries.
 */
#include "framework/core/NorvoGameInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/core/AbsentAttributionManager.h"
#include "framework/core/StandInUIManager.h"

namespace norvo {

void NorvoGameInstaller::InstallBindings(engine::DiContainer& container) {
    container.BindSingle<AbsentAttributionManager, IAttributionManager>();
    container.BindSingle<StandInUIManager, IUIManager>();
}

}  // namespace norvo

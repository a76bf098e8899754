#include "framework/core/NorvoGameInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/core/ABTestingManager.h"
#include "framework/core/AbsentAttributionManager.h"
#include "framework/core/ConsentManager.h"
#include "framework/core/DataManager.h"
#include "framework/core/GameEventManager.h"
#include "framework/core/GameStateManager.h"
#include "framework/core/StandInUIManager.h"

namespace norvo {

void NorvoGameInstaller::InstallBindings(engine::DiContainer& container) {
    container.BindSingle<ABTestingManager, IABTestingManager>();
    container.BindSingle<GameStateManager, IGameStateManager>();
    container.BindSingle<DataManager, IDataManager>();
    container.BindSingle<AbsentAttributionManager, IAttributionManager>();
    container.BindSingle<StandInUIManager, IUIManager>();
    container.BindSingle<GameEventManager, IGameEventManager>();
    container.BindSingle<ConsentManager, IConsentManager>();
}

}  // namespace norvo

#include "framework/core/NorvoGameInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/core/ABTestingManager.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/AttributionManager.h"
#include "framework/core/ConsentManager.h"
#include "framework/core/DataManager.h"
#include "framework/core/GameEconomicsManager.h"
#include "framework/core/GameEventManager.h"
#include "framework/core/GameModManager.h"
#include "framework/core/GameStateManager.h"
#include "framework/core/UIManager.h"

namespace norvo {

void NorvoGameInstaller::InstallBindings(engine::DiContainer& container) {
    container.BindSingle<ABTestingManager, IABTestingManager>();
    container.BindSingle<GameStateManager, IGameStateManager>();
    container.BindSingle<DataManager, IDataManager>();
    container.BindSingle<AnalyticsManager, IAnalyticsManager>();
    container.BindSingle<AttributionManager, IAttributionManager>();
    container.BindSingle<UIManager, IUIManager>();
    container.BindSingle<GameEventManager, IGameEventManager>();
    container.BindSingle<GameModManager, IGameModManager>();
    container.BindSingle<GameEconomicsManager, IGameEconomicsManager>();
    container.BindSingle<ConsentManager, IConsentManager>();
}

}  // namespace norvo

#pragma once

#include <string>
#include <vector>

#include "framework/core/NorvoGameManager.h"

namespace NorvoExternals::NorvoGameEconomics {

// The framework host's modules as the add-on reaches them; each is null while there is no host
// or no such module, and the helpers then do nothing.
struct EconomicsFramework {
    static norvo::NorvoGameManager* Host() { return norvo::NorvoGameManager::Instance(); }
    static norvo::IAdManager* Ads() { return Host() != nullptr ? Host()->AdManager() : nullptr; }
    static norvo::IAnalyticsManager* Analytics() {
        return Host() != nullptr ? Host()->AnalyticsManager() : nullptr;
    }
    static norvo::IABTestingManager* ABTesting() {
        return Host() != nullptr ? Host()->ABTestingManager() : nullptr;
    }

    static void SetState(norvo::GameState state);
    static void Dispatch(norvo::GameEventType type);
    // An external game event: its name, then name/value pairs.
    static void DispatchExternal(std::vector<std::string> data);
    static void FinishLevel(bool levelSuccess, int currentLevel, int playerCoins);
};

}  // namespace NorvoExternals::NorvoGameEconomics

/*
 * Routes a context question to the module that owns a key. A table built at compile time pairs the
 * module keys with two function pointers, so there is no registration step to run first. The
 * public calls look up the row and pass the context key on to its test.
 */
#include "framework/core/ModuleFactory.h"

#include <array>

#include "framework/core/ABTestingSettings.h"
#include "framework/core/AdSettings.h"
#include "framework/core/AnalyticsSettings.h"
#include "framework/core/AttributionModule.h"
#include "framework/core/ConsentSettings.h"
#include "framework/core/DataSettings.h"
#include "framework/core/GameEconomicsSettings.h"
#include "framework/core/GameEventManager.h"
#include "framework/core/GameModSettings.h"
#include "framework/core/GameStateManager.h"
#include "framework/core/MachineLearningSettings.h"
#include "framework/core/UIModule.h"

namespace norvo {
namespace {

struct ModuleContexts {
    std::string_view moduleKey;
    bool (*isValid)(std::string_view);
    bool (*isCurrent)(std::string_view);
};

// TManager must offer a constant ModuleKey and two static tests with these signatures, or the
// table does not compile.
template <class TManager>
constexpr ModuleContexts Of() {
    return {TManager::ModuleKey, &TManager::IsValidContext, &TManager::IsCurrentContext};
}

// The size is written by hand: a surplus row fails to compile, but a size larger than the list
// leaves rows with null function pointers. Change both together.
constexpr std::array<ModuleContexts, 12> Modules{
    Of<MLModule>(),      Of<GameEventManager>(),    Of<DataModule>(),
    Of<GameModModule>(), Of<ABTestingModule>(),     Of<GameStateManager>(),
    Of<AdModule>(),      Of<AnalyticsModule>(),     Of<AttributionModule>(),
    Of<UIModule>(),      Of<GameEconomicsModule>(), Of<ConsentModule>(),
};

const ModuleContexts* Find(std::string_view moduleKey) {
    for (const ModuleContexts& module : Modules) {
        if (module.moduleKey == moduleKey) {
            return &module;
        }
    }
    return nullptr;
}

}  // namespace

bool ModuleFactory::IsModuleKey(std::string_view moduleKey) {
    return Find(moduleKey) != nullptr;
}

bool ModuleFactory::IsValidContext(std::string_view moduleKey, std::string_view contextKey) {
    const ModuleContexts* module = Find(moduleKey);
    // The null test must stay on the left, since it stops the call through a row that was not
    // found.
    return module != nullptr && module->isValid(contextKey);
}

bool ModuleFactory::IsCurrentContext(std::string_view moduleKey, std::string_view contextKey) {
    const ModuleContexts* module = Find(moduleKey);
    return module != nullptr && module->isCurrent(contextKey);
}

}  // namespace norvo

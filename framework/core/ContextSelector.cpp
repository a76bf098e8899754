/*
 * Merges three option lists into one map from module key to context key as the component wakes,
 * and answers lookups from that map afterwards. SetOptions only stores the lists, so it takes
 * effect only if it runs before Awake reads them. Every write to the map passes IsValidOption
 * first, so an ignored option leaves the earlier choice for its module in place.
 */
#include "framework/core/ContextSelector.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/core/ModuleFactory.h"

namespace norvo {

void ContextSelector::SetOptions(const ContextSelectorOptions& options) {
    defaultContextOptions = options.defaultContextOptions;
    possibleContextOptions = options.possibleContextOptions;
    debugContextOptions = options.debugContextOptions;
}

void ContextSelector::Awake() {
    // The early return keeps a duplicate from taking over _instance or filling a map of its own.
    if (Instance() != nullptr && Instance() != this) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    _instance = this;
    GetWorld().DontDestroyOnLoad(GetGameObject());
    moduleContextMap.clear();
    // Defaults are checked for existence only, not against the running device.
    for (const ModuleContextOption& option : defaultContextOptions) {
        if (IsValidOption(option, "default")) {
            moduleContextMap[option.moduleKey] = option.contextKey;
        }
    }
    SetupContext(debugContextOptions);
}

void ContextSelector::SetupContext(const std::vector<ModuleContextOption>& forced) {
    for (const ModuleContextOption& option : possibleContextOptions) {
        if (IsValidOption(option, "possible") &&
            ModuleFactory::IsCurrentContext(option.moduleKey, option.contextKey)) {
            moduleContextMap[option.moduleKey] = option.contextKey;
        }
    }
    // Forced options skip the IsCurrentContext test, so a debug entry can pick Galaxy_S10 on an
    // iPhone.
    for (const ModuleContextOption& option : forced) {
        if (IsValidOption(option, "debug")) {
            moduleContextMap[option.moduleKey] = option.contextKey;
        }
    }
}

bool ContextSelector::IsValidOption(const ModuleContextOption& option, std::string_view list) {
    if (ModuleFactory::IsValidContext(option.moduleKey, option.contextKey)) {
        return true;
    }
    const std::string why = ModuleFactory::IsModuleKey(option.moduleKey) ? "the module has no such context"
                                                                         : "no module has that key";
    engine::Log::Warning("[CONTEXT] Ignored the " + std::string(list) + " context option \"" +
                         option.moduleKey + "\": \"" + option.contextKey + "\": " + why);
    return false;
}

std::string ContextSelector::GetContextForModule(std::string_view moduleKey) const {
    // The map's std::less<> comparator lets the string_view be looked up without building a
    // std::string.
    const auto found = moduleContextMap.find(moduleKey);
    return found != moduleContextMap.end() ? found->second : std::string();
}

}  // namespace norvo

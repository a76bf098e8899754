#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/json/JsonFields.h"

namespace norvo {

// A module key paired with one of that module's context keys.
struct ModuleContextOption {
    std::string moduleKey;
    std::string contextKey;

    const std::string& ModuleKey() const { return moduleKey; }
    const std::string& ContextKey() const { return contextKey; }

    QUENDLE_JSON_FIELDS(ModuleContextOption, moduleKey, contextKey)
};

// The selector's three option lists (assets/config/ContextSelector.json).
struct ContextSelectorOptions {
    static constexpr std::string_view SettingsName = "ContextSelector";

    std::vector<ModuleContextOption> defaultContextOptions;
    std::vector<ModuleContextOption> possibleContextOptions;
    std::vector<ModuleContextOption> debugContextOptions;

    QUENDLE_JSON_FIELDS(ContextSelectorOptions, defaultContextOptions, possibleContextOptions,
                        debugContextOptions)
};

// Chooses, when it wakes, a context key per module, which decides the settings asset each module
// is given: a valid default first, then an option that fits the running device, then a forced
// debug option; a later choice replaces an earlier one, so within a list the last match wins.
// An option naming an unknown module or a context the module does not have is ignored with one
// log line. One persistent instance; a second destroys its own object.
class ContextSelector final : public engine::Component {
public:
    static ContextSelector* Instance() { return _instance.Get(); }

    std::vector<ModuleContextOption> defaultContextOptions;
    std::vector<ModuleContextOption> possibleContextOptions;
    std::vector<ModuleContextOption> debugContextOptions;

    void SetOptions(const ContextSelectorOptions& options);
    void Awake() override;

    // The chosen context key, "" when the module has none.
    std::string GetContextForModule(std::string_view moduleKey) const;

private:
    void SetupContext(const std::vector<ModuleContextOption>& forced);
    // False, with a log line, for an option naming no module or a context the module lacks.
    static bool IsValidOption(const ModuleContextOption& option, std::string_view list);

    static inline engine::ObjectRef<ContextSelector> _instance;

    std::map<std::string, std::string, std::less<>> moduleContextMap;
};

}  // namespace norvo

#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/core/ContextSelector.h"

namespace norvo {

// What a settings installer tells about the contexts it binds for.
class IContextAwareSettings {
public:
    virtual ~IContextAwareSettings() = default;
    virtual const std::vector<std::string>& GetContextKeys() const = 0;
};

// Binds one settings asset of a module, as the settings class and its interface, when the
// context selector's key for the module is one of the installer's context keys. Several assets
// of one module may exist, one per context; of two that match, the one bound last wins: an
// installer of a class that has bound before removes the earlier bindings first.
template <class TSettings, class TISettings, class TManager>
class ModuleSettingsInstaller final : public engine::Installer, public IContextAwareSettings {
public:
    ModuleSettingsInstaller(std::shared_ptr<TSettings> settings, std::vector<std::string> contextKeys)
        : _settings(std::move(settings)), _contextKeys(std::move(contextKeys)) {}

    const std::vector<std::string>& ContextKeys() const { return _contextKeys; }
    const std::vector<std::string>& GetContextKeys() const override { return _contextKeys; }

    void InstallBindings(engine::DiContainer& container) override {
        const ContextSelector* selector = ContextSelector::Instance();
        const std::string context =
            selector != nullptr ? selector->GetContextForModule(TManager::ModuleKey) : "";
        if (std::find(_contextKeys.begin(), _contextKeys.end(), context) == _contextKeys.end()) {
            return;
        }
        if (installed) {
            container.Unbind<TSettings, TISettings>();
        }
        container.Bind<TSettings, TISettings>(_settings);
        installed = true;
    }

    // Set once an installer of this class has bound its settings.
    static inline bool installed = false;

private:
    std::shared_ptr<TSettings> _settings;
    std::vector<std::string> _contextKeys;
};

}  // namespace norvo

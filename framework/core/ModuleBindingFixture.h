#pragma once

#include <memory>
#include <utility>

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/core/IAnalyticsManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/ModuleContext.h"

namespace norvo::testing {

// Binds a module interface to the test's own instance, in place of what the framework bound.
template <class TInterface>
class BindInstance final : public engine::Installer {
public:
    explicit BindInstance(std::shared_ptr<TInterface> instance) : _instance(std::move(instance)) {}
    void InstallBindings(engine::DiContainer& container) override {
        container.Unbind<TInterface>();
        container.Bind<TInterface>(_instance);
    }

private:
    std::shared_ptr<TInterface> _instance;
};

// An analytics module whose readiness the test turns on; it never completes.
class SwitchableAnalytics final : public ModuleBase<IAnalyticsSettings>,
                                  public IAnalyticsManager,
                                  public BaseModuleContext {
public:
    bool ready = false;
    bool IsReadyToTrack() const override { return ready; }
    void SetConsent(bool) override {}
};

}  // namespace norvo::testing

#pragma once

#include <memory>
#include <utility>

#include "framework/core/IModule.h"
#include "framework/core/ModuleSettings.h"

namespace norvo {

// The module contract with nothing in it: flags, the completion event, the settings and their
// step, and frame, pause and quit calls that do nothing. Managers override what they use.
template <class TSettings>
class ModuleBase : public virtual IModule, public IConfigurable<TSettings> {
public:
    using Settings = TSettings;

    engine::Event<>& InitCompleted() final { return _initCompletedEvent; }
    bool IsInitRequested() const override { return _initRequested; }
    bool IsInitCompleted() const override { return _initCompleted; }
    void Dispose() override {}
    void Update(float deltaTime) override { (void)deltaTime; }
    void OnApplicationPause(bool pause) override { (void)pause; }
    void OnApplicationQuit() override {}

    std::shared_ptr<SDKInitializationStep> GetInitializationStep() const override {
        const auto* settings = dynamic_cast<const ModuleSettings*>(_settings.get());
        return settings != nullptr ? settings->ModuleInitializationStep() : nullptr;
    }

    void Initialize(std::shared_ptr<TSettings> settings) override {
        _initRequested = true;
        _settings = std::move(settings);
    }
    std::shared_ptr<TSettings> GetSettings() const override { return _settings; }

protected:
    // Sets the completed flag, then raises InitCompleted.
    void CompleteInitialization() {
        _initCompleted = true;
        _initCompletedEvent.Invoke();
    }

private:
    engine::Event<> _initCompletedEvent;
    std::shared_ptr<TSettings> _settings;
    bool _initRequested = false;
    bool _initCompleted = false;
};

}  // namespace norvo

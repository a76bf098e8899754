#pragma once

#include <memory>

#include "engine/event/Event.h"

namespace norvo {

class SDKInitializationStep;

// What the framework host drives in every module: the initialisation flags, the frame time, the
// pause and quit signals and the module's step of the start-up graph.
class IModule {
public:
    virtual ~IModule() = default;

    // Raised when the module has finished its own initialisation; add and remove listeners here.
    virtual engine::Event<>& InitCompleted() = 0;
    virtual bool IsInitRequested() const = 0;
    virtual bool IsInitCompleted() const = 0;
    virtual void Dispose() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void OnApplicationPause(bool pause) = 0;
    virtual void OnApplicationQuit() = 0;
    // The step named by the module's settings; null without settings.
    virtual std::shared_ptr<SDKInitializationStep> GetInitializationStep() const = 0;
};

// A module configured with its settings asset.
template <class TSettings>
class IConfigurable {
public:
    virtual ~IConfigurable() = default;
    virtual void Initialize(std::shared_ptr<TSettings> settings) = 0;
    virtual std::shared_ptr<TSettings> GetSettings() const = 0;
};

}  // namespace norvo

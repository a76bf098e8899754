#pragma once

#include <memory>
#include <utility>

namespace norvo {

class SDKInitializationStep;

// The base of every module's settings asset: the module's step of the start-up graph, which a
// module that must wait for other parts of the framework subscribes to.
class ModuleSettings {
public:
    virtual ~ModuleSettings() = default;

    const std::shared_ptr<SDKInitializationStep>& ModuleInitializationStep() const {
        return _moduleInitializationStep;
    }
    // Set when the asset is read.
    void SetModuleInitializationStep(std::shared_ptr<SDKInitializationStep> step) {
        _moduleInitializationStep = std::move(step);
    }

private:
    std::shared_ptr<SDKInitializationStep> _moduleInitializationStep;
};

}  // namespace norvo

#pragma once

#include <memory>
#include <string>
#include <utility>

#include "device/attribution/AttributionService.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {

// The attribution service's node of the graph: no work of its own; it hands the service to the
// attribution adaptors that wait for it, which start the service themselves.
class AdjustSDKInitializationStep final : public SDKInitializationStep {
public:
    AdjustSDKInitializationStep(std::string name, MainThreadRunner runFromMainThread,
                                std::shared_ptr<device::AttributionService> service = nullptr)
        : SDKInitializationStep(std::move(name), std::move(runFromMainThread)),
          _service(std::move(service)) {}

    const std::shared_ptr<device::AttributionService>& Service() const { return _service; }

private:
    std::shared_ptr<device::AttributionService> _service;
};

}  // namespace norvo

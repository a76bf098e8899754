#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/analytics/attribution/AttributionAdaptor.h"
#include "framework/core/AttributionAdaptorAsset.h"
#include "framework/core/AttributionModule.h"
#include "framework/core/IAttributionManager.h"
#include "framework/core/ModuleBase.h"

namespace norvo {

// The attribution module: starts the adaptors its settings list (each on the module's step,
// before the module completes on the same step), forwards consent and pause to them and completes
// its start once they are loaded; all of it only while the framework's global configuration has
// attribution on. Without settings (an asset that could not be read) it never starts.
class AttributionManager final : public ModuleBase<IAttributionSettings>,
                                 public IAttributionManager,
                                 public AttributionModule {
public:
    // Makes the adaptor an asset describes; null for a kind this build does not have.
    using AdaptorFactory = std::function<std::shared_ptr<AttributionAdaptor>(const AttributionAdaptorAsset&)>;

    explicit AttributionManager(AdaptorFactory factory = {});

    void Initialize(std::shared_ptr<IAttributionSettings> settings) override;
    void SetConsent(bool isConsentGranted) override;
    void OnApplicationPause(bool pause) override;
    bool IsAdaptersReady() const;
    const std::vector<std::shared_ptr<AttributionAdaptor>>& Adaptors() const { return _adaptors; }

private:
    void OnModulesLoaded();
    static bool AttributionEnabled();

    AdaptorFactory _factory;
    std::vector<std::shared_ptr<AttributionAdaptor>> _adaptors;
    engine::EventToken _stepListener;
};

}  // namespace norvo

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/analytics/AnalyticsAdaptor.h"
#include "framework/core/AnalyticsSettings.h"
#include "framework/core/StepServices.h"

namespace norvo {

// Makes the adaptor of one asset of the analytics settings: its name and step, and the device
// services the start-up steps drive (the same instances the adaptor's step starts).
using AnalyticsAdaptorFactory = std::function<std::shared_ptr<AnalyticsAdaptor>(
    const AnalyticsAdaptorAsset& asset, const StepServices& services)>;
// The adaptor kinds a caller offers, by the asset name the settings list.
using AnalyticsAdaptorKinds = std::map<std::string, AnalyticsAdaptorFactory>;

// Binds the analytics module for the framework's host and makes the adaptors its settings list,
// one per name (a name listed twice is one adaptor listed twice). Add it to the scene's extra
// installers after the framework's own. A listed name that no offered kind makes is logged with
// the entry and keeps the framework from starting, as any other wrong asset does. A caller that
// offers no kinds at all (a test of another module, which does not link the adaptors) gets the
// module without adaptors: the listed ones are skipped with one line.
class AnalyticsInstaller final : public engine::Installer {
public:
    explicit AnalyticsInstaller(AnalyticsAdaptorKinds kinds = {}) : _kinds(std::move(kinds)) {}

    void InstallBindings(engine::DiContainer& container) override;

private:
    AnalyticsAdaptorKinds _kinds;
};

}  // namespace norvo

#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"
#include "framework/core/IAnalyticsManager.h"
#include "framework/core/ModuleSettings.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

class InitializationStepGraph;

// The analytics module's key and contexts, for the framework's module factory and installers. A
// context is valid when it is the member name "Base" (case as written) or any number, current
// when it stands for Base.
struct AnalyticsModule {
    static constexpr std::string_view ModuleKey = "analytics-module";
    enum class SupportedContextKeys { Base = 0 };

    static bool IsValidContext(std::string_view contextKey);
    static bool IsCurrentContext(std::string_view contextKey);
};

// One adaptor asset the settings list: its name and the start-up step after which its service
// takes events.
struct AnalyticsAdaptorEntry {
    std::string name;
    std::string initStep;

    QUENDLE_JSON_FIELDS(AnalyticsAdaptorEntry, name, initStep)
};

// The analytics module's settings asset as its installer holds it (assets/config/AnalyticsSettings.json).
struct AnalyticsSettingsAsset {
    static constexpr std::string_view SettingsName = "AnalyticsSettings";

    std::vector<std::string> contextKeys{"Base"};
    std::string _moduleInitializationStep;
    // In the order the module calls them; a name listed again is the same adaptor again.
    std::vector<AnalyticsAdaptorEntry> analyticsAdaptors;

    QUENDLE_JSON_FIELDS(AnalyticsSettingsAsset, contextKeys, _moduleInitializationStep, analyticsAdaptors)
};

// An adaptor entry with its step found in the start-up graph.
struct AnalyticsAdaptorAsset {
    std::string name;
    std::shared_ptr<SDKInitializationStep> initStep;
};

// The analytics module's settings: its module step and its adaptors. The asset names the adaptors;
// the analytics library's installer makes them (core does not know their kinds).
class AnalyticsSettings final : public ModuleSettings, public IAnalyticsSettings {
public:
    static constexpr std::string_view SettingsName = AnalyticsSettingsAsset::SettingsName;
    using Asset = AnalyticsSettingsAsset;

    void Apply(const Asset& asset) { _entries = asset.analyticsAdaptors; }
    // Finds each entry's step in the graph; one error per entry that names no step, or that names
    // an adaptor listed before with another step. source names the asset's file in the errors.
    std::vector<std::string> ResolveSteps(const InitializationStepGraph& graph, const std::string& source);
    // The entries as resolved, in the asset's order.
    const std::vector<AnalyticsAdaptorAsset>& AdaptorAssets() const { return _assets; }

    const std::vector<std::shared_ptr<AnalyticsAdaptor>>& GetAnalyticsAdapters() const override {
        return analyticsAdaptors;
    }
    void SetAnalyticsAdaptors(std::vector<std::shared_ptr<AnalyticsAdaptor>> adaptors) {
        analyticsAdaptors = std::move(adaptors);
    }
    // Whether any adaptor is a T or derives from one.
    template <class T>
    bool HasAnalyticsAdapter() const {
        return std::any_of(analyticsAdaptors.begin(), analyticsAdaptors.end(), [](const auto& adaptor) {
            return dynamic_cast<const T*>(adaptor.get()) != nullptr;
        });
    }

private:
    std::vector<AnalyticsAdaptorEntry> _entries;
    std::vector<AnalyticsAdaptorAsset> _assets;
    std::vector<std::shared_ptr<AnalyticsAdaptor>> analyticsAdaptors;
};

using AnalyticsSettingsInstaller =
    ModuleSettingsInstaller<AnalyticsSettings, IAnalyticsSettings, AnalyticsModule>;

}  // namespace norvo

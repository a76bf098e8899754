/*
 * Replaces the container's analytics binding, then turns the adaptor entries of the bound settings
 * into live adaptors and stores them back in those settings. AnalyticsManager reads that list when
 * it initializes, so the installer has to run first. The host lends the device services handed to
 * each factory, and it is told to refuse the start when an entry could not be made.
 */
#include "framework/analytics/AnalyticsInstaller.h"

#include <vector>

#include "engine/log/Log.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/NorvoGameManager.h"

namespace norvo {

void AnalyticsInstaller::InstallBindings(engine::DiContainer& container) {
    container.Unbind<IAnalyticsManager>();
    container.BindSingle<AnalyticsManager, IAnalyticsManager>();

    const std::shared_ptr<AnalyticsSettings> settings = container.TryResolve<AnalyticsSettings>();
    if (!settings) {
        return;  // not bound for this device's contexts; the host reports the missing settings
    }
    NorvoGameManager* host = NorvoGameManager::Instance();
    // Static, so the reference below stays valid beyond this call when there is no host or it has
    // no services.
    static const StepServices noServices;
    const StepServices& services =
        host != nullptr && host->Services() != nullptr ? *host->Services() : noServices;

    if (_kinds.empty()) {
        if (!settings->AdaptorAssets().empty()) {
            engine::Log::Info("[ANALYTICS] AnalyticsSettings: no adaptor kinds are offered; the " +
                              std::to_string(settings->AdaptorAssets().size()) +
                              " listed adaptor(s) are skipped");
        }
        settings->SetAnalyticsAdaptors({});
        return;
    }
    std::map<std::string, std::shared_ptr<AnalyticsAdaptor>> made;
    std::vector<std::shared_ptr<AnalyticsAdaptor>> adaptors;
    int unknown = 0;
    for (const AnalyticsAdaptorAsset& asset : settings->AdaptorAssets()) {
        // One slot per name: entries First, Second, First run two factories and give three list
        // entries, the outer two sharing one object. A slot left null is tried again when its name
        // returns, so unknown counts entries, not names.
        std::shared_ptr<AnalyticsAdaptor>& adaptor = made[asset.name];
        if (!adaptor) {
            const auto kind = _kinds.find(asset.name);
            if (kind != _kinds.end()) {
                adaptor = kind->second(asset, services);
            }
        }
        if (!adaptor) {
            engine::Log::Error(
                "[ANALYTICS] AnalyticsSettings: analyticsAdaptors: no adaptor is offered for \"" +
                asset.name + "\"");
            ++unknown;
            continue;
        }
        adaptors.push_back(adaptor);
    }
    settings->SetAnalyticsAdaptors(std::move(adaptors));
    if (unknown > 0 && host != nullptr) {
        host->RefuseStart(std::to_string(unknown) +
                          " analytics adaptor(s) of its settings are not offered (logged above)");
    }
}

}  // namespace norvo

/*
 * Builds the attribution adaptors listed in the settings and passes the module's life cycle on to
 * them. Initialize creates and initializes them, then waits for the module's step; its completion
 * leads to OnModulesLoaded, which informs each adaptor and completes the module's own
 * initialization. The enabled switch is read from the host's configuration on each call, so every
 * entry point tests it again.
 */
#include "framework/analytics/attribution/AttributionManager.h"

#include <utility>

#include "engine/log/Log.h"
#include "framework/analytics/attribution/AdjustAttributionAdaptor.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {
namespace {

// Matches the asset's kind by its exact text; null tells Initialize that the kind is unknown.
std::shared_ptr<AttributionAdaptor> MakeAdaptor(const AttributionAdaptorAsset& asset) {
    if (asset.kind == "AdjustAttributionAdaptor") {
        return std::make_shared<AdjustAttributionAdaptor>(asset);
    }
    return nullptr;
}

}  // namespace

// An empty factory falls back to MakeAdaptor, so _factory can be called without a check.
AttributionManager::AttributionManager(AdaptorFactory factory)
    : _factory(factory ? std::move(factory) : AdaptorFactory(&MakeAdaptor)) {}

bool AttributionManager::AttributionEnabled() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    // Without a host the module counts as enabled.
    return host == nullptr || host->NorvoGlobalConfig().attributionEnabled;
}

void AttributionManager::Initialize(std::shared_ptr<IAttributionSettings> settings) {
    ModuleBase::Initialize(settings);
    engine::Log::Info("[ATTRIBUTION] Attribution Manager Initialize");
    if (!AttributionEnabled()) {
        engine::Log::Warning(
            "[ATTRIBUTION] Attribution module is disabled, skipping adaptor initializations.");
        return;
    }
    if (!settings) {
        return;
    }
    for (const AttributionAdaptorAsset& asset : settings->GetAttributionAdaptors()) {
        if (auto adaptor = _factory(asset)) {
            _adaptors.push_back(std::move(adaptor));
        } else {
            // An unknown kind is logged and skipped, and the remaining adaptors are still created.
            engine::Log::Error("[ATTRIBUTION] No attribution adaptor of the kind \"" + asset.kind +
                               "\" in this build; it is left out");
        }
    }
    // Adaptors are initialized before the manager adds its own listener below. Where both wait on
    // the same step, the adaptors' listeners are thus registered first.
    for (const auto& adaptor : _adaptors) {
        adaptor->Initialize(settings);
    }
    if (const auto step = GetInitializationStep()) {
        _stepListener = step->Initialized().Add([this] { OnModulesLoaded(); });
    }
}

void AttributionManager::OnModulesLoaded() {
    if (const auto step = GetInitializationStep()) {
        // Removed before any work, so a further step event does not run this a second time.
        step->Initialized().Remove(_stepListener);
    }
    if (!AttributionEnabled()) {
        engine::Log::Warning(
            "[ATTRIBUTION] Attribution module is disabled, skipping on modules loaded callback.");
        return;
    }
    if (!GetSettings()) {
        return;
    }
    for (const auto& adaptor : _adaptors) {
        adaptor->OnModulesLoaded();
    }
    // Comes last, so the module counts as initialized only after each adaptor has had its call.
    CompleteInitialization();
}

bool AttributionManager::IsAdaptersReady() const {
    if (!AttributionEnabled()) {
        // A disabled module reports ready, so nothing waits for adaptors that were not created. An
        // enabled one with an empty list is ready too.
        return true;
    }
    bool ready = true;
    for (const auto& adaptor : _adaptors) {
        // The adaptor is asked on the left of &&, so each one is queried even after an earlier one
        // was not ready.
        ready = adaptor->IsAdapterReady() && ready;
    }
    return ready;
}

void AttributionManager::SetConsent(bool isConsentGranted) {
    if (!AttributionEnabled()) {
        return;
    }
    for (const auto& adaptor : _adaptors) {
        adaptor->SetConsent(isConsentGranted);
    }
}

void AttributionManager::OnApplicationPause(bool pause) {
    if (!AttributionEnabled() || !GetSettings()) {
        return;
    }
    engine::Log::Info("[ATTRIBUTION] Attribution Manager Paused");
    for (const auto& adaptor : _adaptors) {
        adaptor->OnApplicationPause(pause);
    }
}

}  // namespace norvo

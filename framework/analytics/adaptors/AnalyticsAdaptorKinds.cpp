/*
 * Builds the table that ties each adaptor's settings name to a factory for it. Building the table
 * creates no adaptor; one comes into being only when a caller runs the factory stored under its
 * name. Each factory passes on the asset's name and start-up step, and three of the four also pass
 * one member of StepServices.
 */
#include "framework/analytics/adaptors/AnalyticsAdaptorKinds.h"

#include <memory>

#include "framework/analytics/adaptors/FacebookAnalyticsAdaptor.h"
#include "framework/analytics/adaptors/FirebaseAnalyticsAdaptor.h"
#include "framework/analytics/adaptors/GameAnalyticsAdaptor.h"
#include "framework/analytics/adaptors/NorvoPlatformAnalyticsAdaptor.h"
#include "framework/core/StepServices.h"

namespace norvo {

AnalyticsAdaptorKinds AnalyticsAdaptorKindsOfThisBuild() {
    return {
        {"NorvoPlatformAnalyticsAdaptor",
         [](const AnalyticsAdaptorAsset& asset, const StepServices&) {
             // This adaptor is built from the name and step alone, so its services parameter stays
             // unnamed and serves only to keep the signature the same as the others'.
             return std::make_shared<NorvoPlatformAnalyticsAdaptor>(asset.name, asset.initStep);
         }},
        {"FirebaseAnalyticsAdaptor",
         [](const AnalyticsAdaptorAsset& asset, const StepServices& services) {
             return std::make_shared<FirebaseAnalyticsAdaptor>(asset.name, asset.initStep,
                                                               services.appAnalytics);
         }},
        {"GameAnalyticsAdaptor",
         [](const AnalyticsAdaptorAsset& asset, const StepServices& services) {
             return std::make_shared<GameAnalyticsAdaptor>(asset.name, asset.initStep,
                                                           services.gameAnalytics);
         }},
        {"FacebookAnalyticsAdaptor",
         [](const AnalyticsAdaptorAsset& asset, const StepServices& services) {
             return std::make_shared<FacebookAnalyticsAdaptor>(asset.name, asset.initStep,
                                                               services.socialSdk);
         }},
    };
}

}  // namespace norvo

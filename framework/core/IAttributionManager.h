#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/AttributionAdaptorAsset.h"
#include "framework/core/IModule.h"

namespace norvo {

// The attribution module's settings: its adaptors, the three attribution event tokens (never
// logged) and the app's signing secret with the attribution service.
class IAttributionSettings {
public:
    virtual ~IAttributionSettings() = default;

    virtual const std::vector<AttributionAdaptorAsset>& GetAttributionAdaptors() const = 0;
    virtual std::string GetLevel20PassedToken() const = 0;
    virtual std::string GetRewardedImpressionToken() const = 0;
    virtual std::string GetInterstitialImpressionToken() const = 0;
    virtual void SetAttributionAdaptors(std::vector<AttributionAdaptorAsset> adaptors) = 0;
    virtual void SetLevel20PassedToken(std::string token) = 0;
    virtual void SetRewardedImpressionToken(std::string token) = 0;
    virtual void SetInterstitialImpressionToken(std::string token) = 0;
    // The four parts of the signing secret; empty when none is set.
    virtual const std::vector<std::int64_t>& GetAppSecretInfo() const = 0;
};

// The attribution module.
class IAttributionManager : public virtual IModule {
public:
    virtual void SetConsent(bool isConsentGranted) = 0;
};

}  // namespace norvo

#pragma once

#include "framework/core/IModule.h"
#include "framework/core/MachineLearningRecords.h"
#include "platform_clients/norvo/HadrelService.h"

namespace norvo {

class IMachineLearningSettings {
public:
    virtual ~IMachineLearningSettings() = default;
};

// The models and feature keys the module defines; its interface hands them out.
class HardcoreUserModel;
class HighValueUserModel;
class AdToleratorModel;
class SerialChurnerModel;
enum class HardcodedFeatureKeys : int;

// The player-modelling module: its session, level and ad records, read by the framework's
// tracking and advertisement records, and its user models, read by the ad module's rules.
class IMachineLearningManager : public virtual IModule {
public:
    virtual const MLDataCollection& LevelCollectionContainer() const = 0;
    virtual const MLDataCollection& SessionCollectionContainer() const = 0;
    virtual const MLDataCollection& BannerAdCollectionContainer() const = 0;
    virtual const MLDataCollection& InterstitialAdCollectionContainer() const = 0;
    virtual const MLDataCollection& RewardedAdCollectionContainer() const = 0;
    virtual ::norvo::HardcoreUserModel* HardcoreUserModel() const = 0;
    virtual ::norvo::HighValueUserModel* HighValueUserModel() const = 0;
    virtual ::norvo::AdToleratorModel* AdToleratorModel() const = 0;
    virtual ::norvo::SerialChurnerModel* SerialChurnerModel() const = 0;
    // The configuration's coefficient of the feature, narrowed to float; 0 for a key of none.
    virtual float GetCoef(const HadrelClient::ModelConfig& config, HardcodedFeatureKeys key) const = 0;
    // The revenue of every ad impression and purchase so far; each reading also reports the total
    // as a tracking event.
    virtual float TotalRevenueUpto() = 0;
};

}  // namespace norvo

#pragma once

#include "framework/core/IModule.h"
#include "framework/core/MachineLearningRecords.h"

namespace norvo {

class IMachineLearningSettings {
public:
    virtual ~IMachineLearningSettings() = default;
};

// The player-modelling module: its session, level and ad records, read by the framework's
// tracking and advertisement records.
class IMachineLearningManager : public virtual IModule {
public:
    virtual const MLDataCollection& SessionCollectionContainer() const = 0;
    virtual const MLDataCollection& LevelCollectionContainer() const = 0;
    virtual const MLDataCollection& RewardedAdCollectionContainer() const = 0;
    virtual const MLDataCollection& InterstitialAdCollectionContainer() const = 0;
    virtual const MLDataCollection& BannerAdCollectionContainer() const = 0;
};

}  // namespace norvo

#pragma once

#include <string_view>

#include "framework/core/IMachineLearningManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/ModuleContext.h"

namespace norvo {

// Stands in for the module until it is built: it implements the module contract and nothing more,
// so it never completes; every container is empty.
class MachineLearningManager : public ModuleBase<IMachineLearningSettings>,
                               public IMachineLearningManager,
                               public BaseModuleContext {
public:
    static constexpr std::string_view ModuleKey = "ml-module";

    const MLDataCollection& SessionCollectionContainer() const override { return Empty(); }
    const MLDataCollection& LevelCollectionContainer() const override { return Empty(); }
    const MLDataCollection& RewardedAdCollectionContainer() const override { return Empty(); }
    const MLDataCollection& InterstitialAdCollectionContainer() const override { return Empty(); }
    const MLDataCollection& BannerAdCollectionContainer() const override { return Empty(); }

private:
    static const MLDataCollection& Empty() {
        static const MLDataCollection empty;
        return empty;
    }
};

}  // namespace norvo

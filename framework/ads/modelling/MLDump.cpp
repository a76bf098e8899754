/*
 * Builds one JSON object from the module's present state, in four parts: features, probabilities,
 * models and records. The computed figures come from MLFeaturesMVP, while the model results and
 * the container sizes are read from the manager itself. No evaluation is opened here, so unless
 * the caller holds one open, each figure is computed anew.
 */
#include "framework/ads/modelling/MLDump.h"

#include <string>

#include "framework/ads/modelling/MLFeaturesMVP.h"
#include "framework/ads/modelling/UserModels.h"
#include "framework/core/IMachineLearningManager.h"
#include "framework/core/NorvoGameManager.h"

namespace norvo {

engine::JsonValue MLDump() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    const IMachineLearningManager* ml = host != nullptr ? host->MLManager() : nullptr;
    // A manager without its HardcoreUserModel counts as not running, and the dump is then JSON
    // null instead of an object.
    if (ml == nullptr || ml->HardcoreUserModel() == nullptr) {
        return nullptr;
    }
    engine::JsonValue dump = engine::JsonValue::object();
    // A reference into dump, last used before the next part is added to it.
    engine::JsonValue& features = dump["features"] = engine::JsonValue::object();
    for (int key = 0; key < HardcodedFeatureCount; ++key) {
        // The numbers 0 to 30 are all named keys, so each gets its own entry; PadChurnMin and
        // PadChurnMax appear separately with the same figure.
        const auto feature = static_cast<HardcodedFeatureKeys>(key);
        features[std::string(ToString(feature))] = MLFeaturesMVP::GetFeatureValue(feature);
    }
    dump["probabilities"] = {
        {"ProbabilityOfAdChurn", MLFeaturesMVP::ProbabilityOfAdChurn()},
        {"ProbabilityOfInterstitialAdChurn", MLFeaturesMVP::ProbabilityOfInterstitialAdChurn()},
        {"ProbabilityOfRewardedAdChurn", MLFeaturesMVP::ProbabilityOfRewardedAdChurn()},
        {"ProbabilityOfNotComingBackAfterAdChurn", MLFeaturesMVP::ProbabilityOfNotComingBackAfterAdChurn()},
        {"ProbabilityOfNotComingBackAfterInterstitialAdChurn",
         MLFeaturesMVP::ProbabilityOfNotComingBackAfterInterstitialAdChurn()},
        {"ProbabilityOfNotComingBackAfterRewardedAdChurn",
         MLFeaturesMVP::ProbabilityOfNotComingBackAfterRewardedAdChurn()},
    };
    dump["models"] = {
        {"HardcoreUserModel",
         {{"Exponent", ml->HardcoreUserModel()->Exponent()},
          {"Probability", ml->HardcoreUserModel()->Probability()}}},
        {"HighValueUserModel",
         {{"Exponent", ml->HighValueUserModel()->Exponent()},
          {"Probability", ml->HighValueUserModel()->Probability()}}},
        {"AdToleratorModel", {{"IsAdTolerator", ml->AdToleratorModel()->IsAdTolerator()}}},
        {"SerialChurnerModel", {{"IsSerialChurner", ml->SerialChurnerModel()->IsSerialChurner()}}},
    };
    // The sizes count records and not finished events. The level container also holds the record
    // that waits for the next start, so three finished levels can show as four.
    dump["records"] = {
        {"session-container", ml->SessionCollectionContainer().Entries().size()},
        {"level-container", ml->LevelCollectionContainer().Entries().size()},
        {"rewarded-ad-container", ml->RewardedAdCollectionContainer().Entries().size()},
        {"interstitial-ad-container", ml->InterstitialAdCollectionContainer().Entries().size()},
        {"banner-ad-container", ml->BannerAdCollectionContainer().Entries().size()},
    };
    return dump;
}

}  // namespace norvo

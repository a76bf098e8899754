/*
 * Scores the user with logistic models that weight 27 features and with two rule models that
 * compare three features with thresholds. Weights and thresholds come from the same kind of
 * ModelConfig record, the feature values from MLFeaturesMVP. In the logistic model EventParameters
 * calls Probability, which calls Exponent. Methods that read features keep an
 * MLFeaturesMVP::Evaluation alive until they return, so these objects nest when one such method
 * calls another.
 */
#include "framework/ads/modelling/UserModels.h"

#include <cmath>
#include <numbers>

#include "framework/ads/modelling/MLFeaturesMVP.h"
#include "framework/core/IMachineLearningManager.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/core/NorvoGameManager.h"

namespace norvo {
namespace {

using HadrelClient::ModelConfig;

// The coefficient of each key, in key order.
constexpr std::array<double ModelConfig::*, HardcodedFeatureCount> Coefficients{
    &ModelConfig::ScoreUpto,
    &ModelConfig::LevelsAttemptedUpto,
    &ModelConfig::LevelsFailedUpto,
    &ModelConfig::LevelsCompletedUpto,
    &ModelConfig::LevelsUnknownUpto,
    &ModelConfig::LevelsChurnedUpto,
    &ModelConfig::LevelsReachedUpto,
    &ModelConfig::InterstitialCountUpto,
    &ModelConfig::RewardedCountUpto,
    &ModelConfig::LevelTimeDifferenceUpto,
    &ModelConfig::LevelDurationUpto,
    &ModelConfig::AvgLevelDurationUpto,
    &ModelConfig::AvgDailyLevelsUpto,
    &ModelConfig::H1_Playtime,
    &ModelConfig::H1_24_Playtime,
    &ModelConfig::D1_Playtime,
    &ModelConfig::H1_GamePlays,
    &ModelConfig::H1_24_GamePlays,
    &ModelConfig::D1_GamePlays,
    &ModelConfig::H1_CompletedLevels,
    &ModelConfig::H1_24_CompletedLevels,
    &ModelConfig::D1_CompletedLevels,
    &ModelConfig::BannerRevenueUpto,
    &ModelConfig::InterstitialRevenueUpto,
    &ModelConfig::RewardedRevenueUpto,
    &ModelConfig::IAPRevenueUpto,
    &ModelConfig::TotalRevenueUpto,
    &ModelConfig::PadChurnMin,
    &ModelConfig::PadChurnMax,
    &ModelConfig::PadChurnNoReturnMin,
    &ModelConfig::PadChurnNoReturnMax,
};

// The machine learning manager has the first say on a coefficient. Without a host, or with a host
// that has no manager, the value comes straight from the configuration.
float Coefficient(const ModelConfig& config, HardcodedFeatureKeys key) {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    const IMachineLearningManager* ml = host != nullptr ? host->MLManager() : nullptr;
    return ml != nullptr ? ml->GetCoef(config, key) : ModelCoefficient(config, key);
}

std::string Text(float value) {
    return NorvoExtensions::ToInvariantFixedPointString(value);
}

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

float Feature(HardcodedFeatureKeys key) {
    return MLFeaturesMVP::GetFeatureValue(key);
}

}  // namespace

// The key's number is the position in the table, so a new key needs its entry at the same place.
// If the count grew without an entry, the table would end in a null member pointer. A number
// outside the table gives 0 before anything is looked up.
float ModelCoefficient(const ModelConfig& config, HardcodedFeatureKeys key) {
    const int index = static_cast<int>(key);
    return index >= 0 && index < HardcodedFeatureCount ? static_cast<float>(config.*Coefficients[index])
                                                       : 0.0f;
}

// Takes keys 0 to 26, which in the coefficient table run from ScoreUpto to TotalRevenueUpto. The
// four PadChurn keys follow and stay out, so a key inserted earlier would push the last one out of
// the model.
std::array<HardcodedFeatureKeys, LogisticUserModel::FeatureCount> LogisticUserModel::FirstFeatures() {
    std::array<HardcodedFeatureKeys, FeatureCount> features{};
    for (std::size_t i = 0; i < FeatureCount; ++i) {
        features[i] = static_cast<HardcodedFeatureKeys>(i);
    }
    return features;
}

float LogisticUserModel::Exponent() const {
    const MLFeaturesMVP::Evaluation evaluation;
    // The configuration is read once: a copy of it for each coefficient cost more than the sums.
    const HadrelClient::MLConfig config = MLFeaturesMVP::MLConfiguration();
    // A reference into the local copy above, which therefore has to live as long as the sum is
    // running.
    const ModelConfig& model = config.*_model;
    const auto intercept = static_cast<float>(model.Intercept);
    // Float addition depends on its order, so summing the features in another order can change the
    // last digits.
    float sum = 0.0f;
    for (const HardcodedFeatureKeys key : _features) {
        sum += Coefficient(model, key) * Feature(key);
    }
    // The sign is turned here so that Probability can use the form 1 / (e^x + 1).
    return -(intercept + sum);
}

// A weighted sum of 0 gives 1 / (1 + 1) = 0.5; a sum of 2 gives the exponent -2 and about 0.88. If
// the power overflows to infinity the result is 0.
float LogisticUserModel::Probability() const {
    return 1.0f / (std::pow(std::numbers::e_v<float>, Exponent()) + 1.0f);
}

std::vector<std::string> LogisticUserModel::EventParameters() const {
    const MLFeaturesMVP::Evaluation evaluation;
    // One probability and 27 pairs of name and value make 55 strings.
    std::vector<std::string> parameters{Text(Probability())};
    for (const HardcodedFeatureKeys key : _features) {
        parameters.emplace_back(ToString(key));
        parameters.push_back(Text(Feature(key)));
    }
    return parameters;
}

// The record's fields serve as limits here, read directly and not through the manager's GetCoef.
// The comparisons are strict: with a count limit of 10, a count of 10 fails and 11 can pass. A NaN
// feature makes the answer false.
bool AdToleratorModel::IsAdTolerator() const {
    const MLFeaturesMVP::Evaluation evaluation;
    const ModelConfig config = MLFeaturesMVP::MLConfiguration().AdTolerator;
    const auto maxThreshold = static_cast<float>(config.PadChurnMax);
    const auto noReturnThreshold = static_cast<float>(config.PadChurnNoReturnMin);
    const auto countThreshold = static_cast<float>(config.InterstitialCountUpto);
    const float max = Feature(HardcodedFeatureKeys::PadChurnMax);
    const float noReturn = Feature(HardcodedFeatureKeys::PadChurnNoReturnMin);
    const float count = Feature(HardcodedFeatureKeys::InterstitialCountUpto);
    return count > countThreshold && max < maxThreshold && noReturn > noReturnThreshold;
}

std::vector<std::string> AdToleratorModel::EventParameters() const {
    const MLFeaturesMVP::Evaluation evaluation;
    // The answer comes first, then pairs of name and value. The names are fixed texts, unlike the
    // logistic model's, which come from the keys.
    return {TrueFalse(IsAdTolerator()),
            "intersitial_count",
            Text(Feature(HardcodedFeatureKeys::InterstitialCountUpto)),
            "p_int_ad_churn",
            Text(Feature(HardcodedFeatureKeys::PadChurnMax)),
            "p_int_ad_churn_no_return",
            Text(Feature(HardcodedFeatureKeys::PadChurnNoReturnMin))};
}

// Turns both churn tests of AdToleratorModel around: the minimum has to lie above its limit and
// the no-return maximum below its own. The count test is the same, against this record's limit.
bool SerialChurnerModel::IsSerialChurner() const {
    const MLFeaturesMVP::Evaluation evaluation;
    const ModelConfig config = MLFeaturesMVP::MLConfiguration().SerialChurner;
    const auto minThreshold = static_cast<float>(config.PadChurnMin);
    const auto noReturnThreshold = static_cast<float>(config.PadChurnNoReturnMax);
    const auto countThreshold = static_cast<float>(config.InterstitialCountUpto);
    const float min = Feature(HardcodedFeatureKeys::PadChurnMin);
    const float noReturn = Feature(HardcodedFeatureKeys::PadChurnNoReturnMax);
    const float count = Feature(HardcodedFeatureKeys::InterstitialCountUpto);
    return count > countThreshold && min > minThreshold && noReturn < noReturnThreshold;
}

std::vector<std::string> SerialChurnerModel::EventParameters() const {
    const MLFeaturesMVP::Evaluation evaluation;
    // The same names as in AdToleratorModel carry other features: p_int_ad_churn is the minimum
    // here and the maximum there, so a reader of the event has to know which model sent it.
    return {TrueFalse(IsSerialChurner()),
            "intersitial_count",
            Text(Feature(HardcodedFeatureKeys::InterstitialCountUpto)),
            "p_int_ad_churn",
            Text(Feature(HardcodedFeatureKeys::PadChurnMin)),
            "p_int_ad_churn_no_return",
            Text(Feature(HardcodedFeatureKeys::PadChurnNoReturnMax))};
}

}  // namespace norvo

#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/ads/modelling/HardcodedFeatureKeys.h"
#include "platform_clients/norvo/HadrelService.h"

namespace norvo {

// A logistic model over the first 27 features, with its coefficients from one record of the
// backend's configuration. Every call reads the features and the configuration afresh.
class LogisticUserModel {
public:
    static constexpr std::size_t FeatureCount = 27;
    using ModelSelector = HadrelClient::ModelConfig HadrelClient::MLConfig::*;

    explicit LogisticUserModel(ModelSelector model) : _model(model) {}
    virtual ~LogisticUserModel() = default;

    const std::array<HardcodedFeatureKeys, FeatureCount>& Features() const { return _features; }
    // -(intercept + the coefficients times the features), summed in single precision in key order.
    float Exponent() const;
    // The logistic function of the intercept plus the weighted features.
    float Probability() const;
    // The probability, then each feature's name and value, as invariant fixed-point text.
    std::vector<std::string> EventParameters() const;

private:
    static std::array<HardcodedFeatureKeys, FeatureCount> FirstFeatures();

    ModelSelector _model;
    std::array<HardcodedFeatureKeys, FeatureCount> _features = FirstFeatures();
};

class HardcoreUserModel final : public LogisticUserModel {
public:
    HardcoreUserModel() : LogisticUserModel(&HadrelClient::MLConfig::Hardcore) {}
};

class HighValueUserModel final : public LogisticUserModel {
public:
    HighValueUserModel() : LogisticUserModel(&HadrelClient::MLConfig::HighValue) {}
};

// Tolerates ads: many interstitials, a low churn during them and a high chance of not coming back.
class AdToleratorModel final {
public:
    const std::array<HardcodedFeatureKeys, 3>& Features() const { return _features; }
    bool IsAdTolerator() const;
    std::vector<std::string> EventParameters() const;

private:
    std::array<HardcodedFeatureKeys, 3> _features{HardcodedFeatureKeys::InterstitialCountUpto,
                                                  HardcodedFeatureKeys::PadChurnMax,
                                                  HardcodedFeatureKeys::PadChurnNoReturnMin};
};

// Leaves during ads: many interstitials, a high churn during them, and comes back.
class SerialChurnerModel final {
public:
    const std::array<HardcodedFeatureKeys, 3>& Features() const { return _features; }
    bool IsSerialChurner() const;
    std::vector<std::string> EventParameters() const;

private:
    std::array<HardcodedFeatureKeys, 3> _features{HardcodedFeatureKeys::InterstitialCountUpto,
                                                  HardcodedFeatureKeys::PadChurnMin,
                                                  HardcodedFeatureKeys::PadChurnNoReturnMax};
};

// The coefficient of the configuration named as the key, narrowed to float; 0 for no key.
float ModelCoefficient(const HadrelClient::ModelConfig& config, HardcodedFeatureKeys key);

}  // namespace norvo

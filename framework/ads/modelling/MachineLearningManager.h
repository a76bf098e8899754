#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/event/EventToken.h"
#include "framework/ads/modelling/AdContainers.h"
#include "framework/ads/modelling/ContainerWriter.h"
#include "framework/ads/modelling/LevelContainer.h"
#include "framework/ads/modelling/SessionContainer.h"
#include "framework/ads/modelling/UserModels.h"
#include "framework/core/GameEvent.h"
#include "framework/core/MachineLearningSettings.h"
#include "framework/core/ModuleBase.h"

namespace norvo {

// The player-modelling module: it keeps the session, level and ad records from the game and ad
// events, samples the online status of the running session and level every 5 s, and reports its
// models: once per installation, 48 hours after it, the two logistic models and the ad-churn
// probabilities; at every session start, the ad-churner segment. Main thread, but for the
// login listener, which hands its work to the main thread.
class MachineLearningManager : public ModuleBase<IMachineLearningSettings>,
                               public IMachineLearningManager,
                               public MLModule {
public:
    static constexpr std::string_view InstallationKey = "norvo_ml_module_installation_tstamp";
    static constexpr std::string_view HardcoreSentKey = "norvo_ml_module_hardcore_user_sent";
    static constexpr std::string_view HighValueSentKey = "norvo_ml_module_high_value_user_sent";
    static constexpr std::int64_t ResultDelayMilliseconds = 172'800'000;

    MachineLearningManager();
    ~MachineLearningManager() override;

    void Initialize(std::shared_ptr<IMachineLearningSettings> settings) override;
    void Update(float deltaTime) override;
    // The containers' writes handed over so far are on disk before the engine pauses or quits.
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    const MLDataCollection& LevelCollectionContainer() const override { return _levels.Collection(); }
    const MLDataCollection& SessionCollectionContainer() const override { return _sessions.Collection(); }
    const MLDataCollection& BannerAdCollectionContainer() const override { return _banners.Collection(); }
    const MLDataCollection& InterstitialAdCollectionContainer() const override {
        return _interstitials.Collection();
    }
    const MLDataCollection& RewardedAdCollectionContainer() const override { return _rewarded.Collection(); }
    ::norvo::HardcoreUserModel* HardcoreUserModel() const override { return _hardcoreUser.get(); }
    ::norvo::HighValueUserModel* HighValueUserModel() const override { return _highValueUser.get(); }
    ::norvo::AdToleratorModel* AdToleratorModel() const override { return _adTolerator.get(); }
    ::norvo::SerialChurnerModel* SerialChurnerModel() const override { return _serialChurner.get(); }
    float GetCoef(const HadrelClient::ModelConfig& config, HardcodedFeatureKeys key) const override;
    float TotalRevenueUpto() override;

    LevelContainer& Levels() { return _levels; }
    SessionContainer& Sessions() { return _sessions; }
    RewardedAdContainer& RewardedAds() { return _rewarded; }
    InterstitialAdContainer& InterstitialAds() { return _interstitials; }
    BannerAdContainer& BannerAds() { return _banners; }

    // The six ad-churn probabilities as invariant texts.
    std::vector<std::string> AdChurnParameters() const;
    // Dispatches the ad-churner segment: serial churner, ad tolerator and two probabilities.
    void DispatchChurnModels() const;
    // Once the module step has finished, the installation stamp is known.
    std::optional<std::int64_t> InstallationTime() const { return _installationTS; }

private:
    void OnModulesLoaded();
    std::size_t LoadContainers();
    void ReadInstallation();
    void Subscribe();
    void SubscribeAdEvents();
    void CallbackSessionStart(const GameEventData* data);
    void SendResults();

    // Before the containers, which hand it their saves: it goes after them, writing what waits.
    ContainerWriter _writer;
    LevelContainer _levels;
    SessionContainer _sessions;
    RewardedAdContainer _rewarded;
    InterstitialAdContainer _interstitials;
    BannerAdContainer _banners;
    std::unique_ptr<::norvo::HardcoreUserModel> _hardcoreUser;
    std::unique_ptr<::norvo::HighValueUserModel> _highValueUser;
    std::unique_ptr<::norvo::AdToleratorModel> _adTolerator;
    std::unique_ptr<::norvo::SerialChurnerModel> _serialChurner;

    engine::EventToken _moduleStepListener;
    // The one login listener that sessions started before the first login share.
    engine::EventToken _loginListener;
    std::optional<std::int64_t> _installationTS;
    int _hardcoreUserSent = 0;
    int _highValueUserSent = 0;
    std::uint64_t _preferencesResets = 0;
    // Kept by the queued work, which may outlive the module at the end of a run.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace norvo

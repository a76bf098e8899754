#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "framework/ads/AdManager.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/IAnalyticsManager.h"
#include "framework/core/IDataManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/MachineLearningSettings.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PublisherFixture.h"
#include "framework/core/TrackingData.h"
#include "framework/economy_ui/EconomyInstaller.h"

namespace norvo::testing {

// A player-modelling record with every detail kind: id, times, level state and ad marks.
class TestEntry final : public CollectionEntry {
public:
    IdentifierDetail& id = *AddDetail<IdentifierDetail>();
    TimeDetail& time = *AddDetail<TimeDetail>();
    LevelDetail& level = *AddDetail<LevelDetail>();
    AdvertisementDetail& ad = *AddDetail<AdvertisementDetail>();

    // Sets the time detail's stamps from their stored form, e.g. {"_startedAt":5}.
    void SetTimes(const std::string& stored) { EXPECT_TRUE(time.FromJsonText(stored)) << stored; }
};

// The player-modelling module with containers the test fills.
class TestMachineLearning final : public ModuleBase<IMachineLearningSettings>,
                                  public IMachineLearningManager,
                                  public MLModule {
public:
    MLDataCollection sessions, levels, rewarded, interstitial, banner;
    const MLDataCollection& LevelCollectionContainer() const override { return levels; }
    const MLDataCollection& SessionCollectionContainer() const override { return sessions; }
    const MLDataCollection& BannerAdCollectionContainer() const override { return banner; }
    const MLDataCollection& InterstitialAdCollectionContainer() const override { return interstitial; }
    const MLDataCollection& RewardedAdCollectionContainer() const override { return rewarded; }
    ::norvo::HardcoreUserModel* HardcoreUserModel() const override { return nullptr; }
    ::norvo::HighValueUserModel* HighValueUserModel() const override { return nullptr; }
    ::norvo::AdToleratorModel* AdToleratorModel() const override { return nullptr; }
    ::norvo::SerialChurnerModel* SerialChurnerModel() const override { return nullptr; }
    float GetCoef(const HadrelClient::ModelConfig&, HardcodedFeatureKeys) const override { return 0.0f; }
    float TotalRevenueUpto() override { return 0.0f; }
};

// The ad module as its interstitial events reach their listeners.
class TestAds final : public AdManager {
public:
    // No provider: the tests raise the events themselves.
    TestAds() : AdManager([](IAdEventHub&) { return nullptr; }) {}
    engine::EventToken SubscribeInterstitialAdTriggered(AdEventCallback callback) override {
        return triggered.Add(std::move(callback));
    }
    engine::EventToken SubscribeInterstitialAdDismissed(AdEventCallback callback) override {
        return dismissed.Add(std::move(callback));
    }
    engine::Event<const std::string&, const std::string&> triggered, dismissed;
};

// An analytics module that never completes, so it opens no session and routes nothing: the
// tests open and close the sessions themselves.
class IdleAnalytics final : public ModuleBase<IAnalyticsSettings>, public IAnalyticsManager {
public:
    bool IsReadyToTrack() const override { return false; }
    void SetConsent(bool isConsentGranted) override { (void)isConsentGranted; }
};

class BindNeighbours final : public engine::Installer {
public:
    BindNeighbours(std::shared_ptr<TestMachineLearning> ml, std::shared_ptr<TestAds> ads)
        : _ml(std::move(ml)), _ads(std::move(ads)) {}
    void InstallBindings(engine::DiContainer& container) override {
        container.Unbind<IMachineLearningManager>();
        container.Bind<IMachineLearningManager>(_ml);
        container.Unbind<IAdManager>();
        container.Bind<IAdManager>(_ads);
        container.Unbind<IAnalyticsManager>();
        container.BindSingle<IdleAnalytics, IAnalyticsManager>();
    }

private:
    std::shared_ptr<TestMachineLearning> _ml;
    std::shared_ptr<TestAds> _ads;
};

// The framework on the shipped assets with a preferences store on a SQLite file, a device clock
// the test moves, player-modelling and ad modules the test drives and an idle analytics module.
// The test names the host-required modules' installers (HostModuleInstallers(), which the data
// module's own tests cannot link).
class DataFixture : public FrameworkFixture {
protected:
    static constexpr std::int64_t Start = 1'798'327'800'437;

    explicit DataFixture(std::vector<std::shared_ptr<engine::Installer>> hostModules) {
        CopyShippedAssets();
        // The framework starts at its first publisher login, which the stored consent starts.
        publisher.KeepTheDeviceClock();
        UseSettingsFile("{" + publisher.SettingsMember() + "}");
        OpenStore();
        options.extraInstallers = std::move(hostModules);
        options.extraInstallers.push_back(std::make_shared<BindNeighbours>(ml, ads));
        options.extraInstallers.push_back(std::make_shared<EconomyInstaller>());
        engine.Scenes().Register(
            "Framework", [this](engine::World& world) { NorvoFrameworkScene::Build(world, options); });
    }
    ~DataFixture() override {
        engine.Shutdown();  // the publisher client goes before its peer
        engine::Preferences::SetCurrent(nullptr);
    }

    // A store on the same file, as a new process run would open it.
    void OpenStore() {
        engine::Preferences::SetCurrent(nullptr);
        store.reset();
        store = std::make_unique<engine::Preferences>(folder / "preferences.db");
        engine::Preferences::SetCurrent(store.get());
        PublisherPeer::StoreAcceptance(*store);
    }

    IDataManager& Data() { return *NorvoGameManager::Instance()->DataManager(); }
    TrackingData& Tracking() { return *Data().GetTracking()->Data(); }

    // Every dispatch of these types, as "Type:item,item".
    void Record(std::initializer_list<GameEventType> types) {
        for (GameEventType type : types) {
            NorvoGameManager::Instance()->GameEventManager()->SubscribeGameEvent(
                type, [this, type](const GameEventData* data) {
                    std::string line(ToString(type));
                    if (data != nullptr) {
                        line += ":";
                        for (std::size_t i = 0; i < data->size(); ++i) {
                            line += (i > 0 ? "," : "") + (*data)[i];
                        }
                    }
                    events.push_back(line);
                });
        }
    }

    static std::shared_ptr<TestEntry> Entry(std::int64_t id, std::int64_t startedAt) {
        auto entry = std::make_shared<TestEntry>();
        entry->id.SetEntryID(id);
        entry->SetTimes("{\"_startedAt\":" + std::to_string(startedAt) + "}");
        return entry;
    }

    engine::ManualDeviceClock clock{engine::UnixMilliseconds{Start}};
    engine::ScopedDeviceClock useClock{clock};
    PublisherPeer publisher;
    std::unique_ptr<engine::Preferences> store;
    std::shared_ptr<TestMachineLearning> ml = std::make_shared<TestMachineLearning>();
    std::shared_ptr<TestAds> ads = std::make_shared<TestAds>();
    NorvoSceneOptions options;
    std::vector<std::string> events;
};

}  // namespace norvo::testing

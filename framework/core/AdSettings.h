/*
 * Carries the ad module's settings from their JSON asset to the code that reads them.
 * AdSettingsAsset is the plain record with the JSON field list, and AdSettings wraps one copy of
 * it behind the IAdSettings getters. The installer alias at the end joins the settings class, that
 * interface and the module's key and contexts. Apply has to run before the getters are of use,
 * since the values are empty text until then.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"
#include "framework/core/IAdManager.h"
#include "framework/core/ModuleContext.h"
#include "framework/core/ModuleSettings.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The ad module's key and contexts, for the framework's module factory and installers.
struct AdModule : PlatformModuleContext {
    // The same text as AdManager::ModuleKey but a separate constant, so an edit here does not
    // reach the other one.
    static constexpr std::string_view ModuleKey = "advertisement-module";
};

// The ad module's settings asset as its installer holds it (assets/config/AdSettings.json).
struct AdSettingsAsset {
    static constexpr std::string_view SettingsName = "AdSettings";

    // The one setting with a non-empty default: a record that nothing has filled names the Android
    // context.
    std::vector<std::string> contextKeys{"Android"};
    std::string _moduleInitializationStep;
    std::string providerFactoryKey;
    std::string appID;
    std::string interstitialAdID;
    std::string rewardedAdID;
    std::string bannerAdID;
    std::string ironSourceApplicationKey;
    std::string mintegralAppId;
    std::string mintegralAppKey;
    std::string gAdAppId;
    // The ad-mediation SDK key: a setting, never logged.
    std::string appLovinSDKKey;
    std::string snapAppStoreAppId;
    std::string skAdNetworkIds;
    std::string _adjustIAPToken;
    std::string _adjustSubscriptionToken;
    std::string _adjustPrePermissionPromptToken;
    std::string _adjustApplePopupToken;
    std::string _engineAdsGameId;

    // Lists every member above, leading underscores included. A member that is added or renamed
    // has to be changed here too.
    QUENDLE_JSON_FIELDS(AdSettingsAsset, contextKeys, _moduleInitializationStep, providerFactoryKey, appID,
                        interstitialAdID, rewardedAdID, bannerAdID, ironSourceApplicationKey, mintegralAppId,
                        mintegralAppKey, gAdAppId, appLovinSDKKey, snapAppStoreAppId, skAdNetworkIds,
                        _adjustIAPToken, _adjustSubscriptionToken, _adjustPrePermissionPromptToken,
                        _adjustApplePopupToken, _engineAdsGameId)
};

// Readers that hold only IAdSettings cannot change the values, as Apply belongs to this class.
class AdSettings final : public ModuleSettings, public IAdSettings {
public:
    // Taken from the asset so that the two names cannot drift apart.
    static constexpr std::string_view SettingsName = AdSettingsAsset::SettingsName;
    using Asset = AdSettingsAsset;

    // Replaces the whole record and merges nothing: a field left empty in the new asset is empty
    // afterwards, even if it had a value before.
    void Apply(const Asset& asset) { _asset = asset; }
    std::string GetProviderFactoryKey() const { return _asset.providerFactoryKey; }
    // This and the other getters return copies, so a string already fetched stays valid, with its
    // old value, after a later Apply.
    std::string GetAppID() const override { return _asset.appID; }
    std::string GetIronSourceApplicationKey() const override { return _asset.ironSourceApplicationKey; }
    std::string GetInterstitialAdID() const override { return _asset.interstitialAdID; }
    std::string GetRewardedAdID() const override { return _asset.rewardedAdID; }
    std::string GetBannerAdID() const override { return _asset.bannerAdID; }
    std::string GetMintegralAppID() const override { return _asset.mintegralAppId; }
    std::string GetMintegralAppKey() const override { return _asset.mintegralAppKey; }
    std::string GetGADAppId() const override { return _asset.gAdAppId; }
    std::string GetAppLovinSDKKey() const override { return _asset.appLovinSDKKey; }
    std::string GetSnapAppStoreAppId() const override { return _asset.snapAppStoreAppId; }
    std::string GetSKAdNetworkIDs() const override { return _asset.skAdNetworkIds; }
    std::string GetAdjustIAPToken() const override { return _asset._adjustIAPToken; }
    std::string GetAdjustSubscriptionToken() const override { return _asset._adjustSubscriptionToken; }
    std::string GetAdjustPrePermissionPromptToken() const override {
        return _asset._adjustPrePermissionPromptToken;
    }
    std::string GetAdjustApplePopupToken() const override { return _asset._adjustApplePopupToken; }
    std::string GetEngineAdsGameID() const override { return _asset._engineAdsGameId; }

private:
    Asset _asset;
};

using AdSettingsInstaller = ModuleSettingsInstaller<AdSettings, IAdSettings, AdModule>;

}  // namespace norvo

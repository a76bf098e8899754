/*
 * Sets up a complete framework run for ad tests and records what the ad module announces. The
 * constructor prepares assets, preferences and installers but starts nothing, which leaves a test
 * room to rewrite configuration assets. StartFramework then starts the run and has NoteEvents
 * subscribe to the ad events, and each event becomes one text line in a shared list. The stepping
 * and search helpers work on that list by prefix and start index, while the accessors reach
 * through the running game manager to the module, its adapter and the local mediation.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/ad_mediation/LocalAdMediation.h"
#include "engine/files/Files.h"
#include "engine/json/JsonValue.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"
#include "framework/ads/AdManager.h"
#include "framework/ads/AdsInstaller.h"
#include "framework/ads/MAXAdProviderAdapter.h"
#include "framework/ads/modelling/MachineLearningInstaller.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/core/AdManagerInitializationStep.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/MAXSDKInitializationStep.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PublisherFixture.h"
#include "framework/economy_ui/EconomyInstaller.h"
#include "framework/host_modules/HostModules.h"

namespace norvo::testing {

// The framework on the shipped assets with the ad module, a preferences store on a SQLite file,
// and every ad event noted as "Event:payload" with the real time it arrived.
class AdsFixture : public FrameworkFixture {
protected:
    // Order matters: the assets are copied before anything edits them, and the store is made
    // current before the acceptance is written and long before the framework looks for it.
    AdsFixture() {
        CopyShippedAssets();
        store = std::make_unique<engine::Preferences>(folder / "preferences.db");
        engine::Preferences::SetCurrent(store.get());
        // The framework starts after a publisher login, which waits for the player's consent.
        PublisherPeer::StoreAcceptance(*store);
        UseSettingsFile("{" + publisher.SettingsMember() + "}");
        options.extraInstallers = HostModuleInstallers();
        options.extraInstallers.push_back(std::make_shared<AdsInstaller>());
        options.extraInstallers.push_back(std::make_shared<EconomyInstaller>());
        options.extraInstallers.push_back(std::make_shared<AnalyticsInstaller>());
        options.extraInstallers.push_back(std::make_shared<MachineLearningInstaller>());
        // The scene is built later and reads options through this, so a test can still change them
        // until the framework starts.
        engine.Scenes().Register(
            "Framework", [this](engine::World& world) { NorvoFrameworkScene::Build(world, options); });
    }
    ~AdsFixture() override {
        // The framework goes before the store: player modelling writes its containers into it
        // from a thread of its own until the quit has flushed them.
        engine.Shutdown();
        // The global pointer is cleared while the store still exists; members are destroyed only
        // after this body ends.
        engine::Preferences::SetCurrent(nullptr);
    }

    // Replaces a remote variant's default value in the copied A/B asset (before the start).
    void SetRemoteDefault(const std::string& key, const std::string& from, const std::string& to) {
        const auto path = folder / "assets" / "config" / "ABTestingSettings.json";
        const auto read = engine::Files::ReadAllText(path);
        ASSERT_TRUE(read.Ok());
        std::string text = *read;
        // The prefix repeats the asset's layout, line break and six spaces included, so it matches
        // only while the file keeps that format.
        const std::string prefix = "\"_variantKey\": \"" + key + "\",\n      \"_defaultValue\": ";
        // The old value is part of the search. If the asset's default is no longer the one the
        // caller expects, the edit fails and names the key rather than overwriting a different
        // number.
        const auto at = text.find(prefix + from);
        ASSERT_NE(at, std::string::npos) << key;
        text.replace(at, prefix.size() + from.size(), prefix + to);
        ASSERT_TRUE(engine::Files::WriteAllText(path, text));
    }
    // Thresholds under which the default interstitial rules let a first session's ad through
    // at once (the device clock stands still).
    void LetInterstitialsThrough() {
        // The second argument is the default expected in the copied asset, the third the value put
        // in its place: interstitialAfterLevel, for example, goes from 3 to 0. The edits are
        // independent, so their order is free.
        SetRemoteDefault("interstitialAfterLevel", "3", "0");
        SetRemoteDefault("interstitialAdFrequency", "2", "-1");
        SetRemoteDefault("secondsBeforeFirstInterstitialFirstSession", "120", "0");
        SetRemoteDefault("secondsBeforeFirstInterstitial", "60", "0");
    }
    // The ad-mediation stand-in's settings, as a settings file or the asset would hold them.
    void ScriptMediation(const std::string& json) { WriteAsset("AdMediation", json); }
    // Writes the whole config asset, with only the two switches varying. Call it before
    // StartFramework, like the other asset edits.
    void SetGlobalConfig(bool advertisementEnabled, bool abTestingEnabled) {
        WriteAsset("NorvoGlobalConfig",
                   std::string("{\"buildNumber\": \"1\", \"analyticsEnabled\": true, ") +
                       "\"attributionEnabled\": true, \"advertisementEnabled\": " +
                       (advertisementEnabled ? "true" : "false") +
                       ", \"abTestingEnabled\": " + (abTestingEnabled ? "true" : "false") + "}");
    }

    // Hands the subscription over as a callback. NoteEvents needs a live game manager, so it
    // cannot run before this call.
    NorvoGameManager& StartFramework() {
        return FrameworkFixture::StartFramework([this] { NoteEvents(); });
    }
    // Needs a running framework. The cast to a reference throws std::bad_cast if another ad module
    // is bound.
    AdManager& Ads() { return dynamic_cast<AdManager&>(*NorvoGameManager::Instance()->AdManager()); }
    MAXAdProviderAdapter& Adapter() { return dynamic_cast<MAXAdProviderAdapter&>(*Ads().Adapter()); }
    // The mediation is not held by the fixture. It is reached from the module's settings through
    // the ad initialization step and its provider step to the SDK step that hands it out, so this
    // works only with the framework running.
    device::LocalAdMediation& Mediation() {
        const auto settings = std::dynamic_pointer_cast<AdSettings>(Ads().GetSettings());
        const auto step =
            std::dynamic_pointer_cast<AdManagerInitializationStep>(settings->ModuleInitializationStep());
        const auto sdk = std::dynamic_pointer_cast<MAXSDKInitializationStep>(step->ProviderInitStep());
        return dynamic_cast<device::LocalAdMediation&>(*sdk->Mediation());
    }

    // Steps until an event starting with the text has been noted (after `from` events).
    bool StepUntilEvent(const std::string& prefix, std::size_t from = 0) {
        // Pass the list size taken before an action as from; otherwise an earlier event with the
        // same prefix ends the wait at once.
        return StepUntil([&] { return IndexOf(prefix, from) >= 0; });
    }
    // The result is a position in the whole list, not counted from the start index, so it can
    // index events directly. It is -1 when nothing matches, also when from lies past the end.
    int IndexOf(const std::string& prefix, std::size_t from = 0) const {
        for (std::size_t i = from; i < events.size(); ++i) {
            // rfind with position 0 can match only at the beginning, which makes it a starts-with
            // test.
            if (events[i].rfind(prefix, 0) == 0) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    std::vector<std::string> EventsFrom(std::size_t from) const {
        // Clamping keeps the iterator inside the list: with 4 events and from 9 the range is
        // empty.
        return {events.begin() + static_cast<std::ptrdiff_t>(std::min(from, events.size())), events.end()};
    }
    // The noted events of one family, from `from` on.
    std::vector<std::string> Family(const std::string& family, std::size_t from = 0) const {
        std::vector<std::string> picked;
        for (const std::string& event : EventsFrom(from)) {
            // A prefix match, so "InterstitialRejected" picks one kind of event while
            // "Interstitial" picks every interstitial kind.
            if (event.rfind(family, 0) == 0) {
                picked.push_back(event);
            }
        }
        return picked;
    }
    std::vector<std::string> MediationCalls() const {
        std::vector<std::string> calls;
        // Mediation() is not const, hence the cast; the record is only read here. The names come
        // out in recorded order, so back() is the latest call.
        for (const engine::JsonValue& call : const_cast<AdsFixture*>(this)->Mediation().Record().Calls()) {
            calls.push_back(call["call"].get<std::string>());
        }
        return calls;
    }

    std::unique_ptr<engine::Preferences> store;
    PublisherPeer publisher;
    NorvoSceneOptions options;
    // Runs parallel to times: events[i] arrived at times[i]. Add entries through Note alone, or
    // the two lists drift apart.
    std::vector<std::string> events;
    std::vector<double> times;
    // Counted apart from events, so these notices do not shift the positions tests rely on.
    int impressionData = 0;

private:
    void Note(std::string text) {
        events.push_back(std::move(text));
        times.push_back(engine::Time::RealtimeSinceStartup());
    }
    // The separator goes in before an item once there is text: "shop" and "unit" become
    // "shop,unit".
    static std::string Join(std::initializer_list<std::string> items) {
        std::string text;
        for (const std::string& item : items) {
            text += (text.empty() ? "" : ",") + item;
        }
        return text;
    }
    void NoteEvents() {
        IAdManager& ads = *NorvoGameManager::Instance()->AdManager();
        // Makes a handler for events with two strings. The brackets around ":" + Join matter: they
        // yield a std::string first, as a char pointer and a literal cannot be added. The name is
        // kept as a pointer, which is fine for the literals passed below.
        const auto two = [this](const char* name) {
            return [this, name](const std::string& a, const std::string& b) {
                Note(name + (":" + Join({a, b})));
            };
        };
        const auto one = [this](const char* name) {
            return [this, name](const std::string& a) { Note(std::string(name) + ":" + a); };
        };
        const auto three = [this](const char* name) {
            return [this, name](const std::string& a, const std::string& b, const std::string& c) {
                Note(name + (":" + Join({a, b, c})));
            };
        };
        // std::to_string writes the revenue with six decimals, so 0.01 is noted as "0.010000";
        // expected texts must use that form.
        const auto impression = [this](const char* name) {
            return [this, name](const std::string& context, const std::string& network,
                                const std::string& placement, double revenue, const std::string& unit,
                                int priority) {
                Note(name + (":" + Join({context, network, placement, std::to_string(revenue), unit,
                                         std::to_string(priority)})));
            };
        };
        // Each subscription picks the maker that fits its number of arguments. The names given
        // here are the prefixes tests search for, so renaming one breaks the waits on it.
        ads.SubscribeRewardedAdTriggered(two("RewardedTriggered"));
        ads.SubscribeRewardedAdImpression(impression("RewardedImpression"));
        ads.SubscribeRewardedAdClicked(two("RewardedClicked"));
        ads.SubscribeRewardedAdDismissed(two("RewardedDismissed"));
        ads.SubscribeRewardedAdRewarded(two("RewardedRewarded"));
        ads.SubscribeRewardedAdRequested(two("RewardedRequested"));
        ads.SubscribeRewardedAdLoaded(one("RewardedLoaded"));
        ads.SubscribeRewardedAdFailed(two("RewardedFailed"));
        ads.SubscribeRewardedAdFinished(two("RewardedFinished"));
        ads.SubscribeInterstitialAdTriggered(two("InterstitialTriggered"));
        ads.SubscribeInterstitialAdRejected(three("InterstitialRejected"));
        ads.SubscribeInterstitialAdImpression(impression("InterstitialImpression"));
        ads.SubscribeInterstitialAdClicked(two("InterstitialClicked"));
        ads.SubscribeInterstitialAdDismissed(two("InterstitialDismissed"));
        ads.SubscribeInterstitialAdRequested(three("InterstitialRequested"));
        ads.SubscribeInterstitialAdLoaded(two("InterstitialLoaded"));
        ads.SubscribeInterstitialAdFailed(three("InterstitialFailed"));
        ads.SubscribeInterstitialAdFinished(two("InterstitialFinished"));
        // Banner impressions carry no context, so the six-argument maker does not fit and the line
        // starts with the network.
        ads.SubscribeBannerImpression([this](const std::string& network, const std::string& placement,
                                             double revenue, const std::string& unit, int priority) {
            Note("BannerImpression:" +
                 Join({network, placement, std::to_string(revenue), unit, std::to_string(priority)}));
        });
        ads.SubscribeBannerAdRequested(two("BannerRequested"));
        ads.SubscribeBannerAdLoaded(one("BannerLoaded"));
        ads.SubscribeBannerAdFailed(two("BannerFailed"));
        ads.SubscribeBannerVisibilityChanged(
            [this](bool visible) { Note(std::string("BannerVisible:") + (visible ? "True" : "False")); });
        ads.SubscribeImpressionDataEvent([this](AdImpressionData) { ++impressionData; });
    }
};

}  // namespace norvo::testing

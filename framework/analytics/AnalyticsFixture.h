/*
 * Sets up a whole framework run in which analytics events end as lines of text in one list that
 * tests compare. The fixture's constructor writes the assets, opens the preferences store and
 * registers a scene builder; nothing is built until a test loads that scene. The installer's
 * factories then create the recording adaptors, whose hooks turn their arguments into a line and
 * pass it through the event queue or straight into the shared list. Because the list is shared, it
 * shows the order of calls across adaptors as well as within one. The engine has to shut down
 * before the fixture's members go, since the adaptors write into them.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "framework/ads/AdsInstaller.h"
#include "framework/analytics/AnalyticsAdaptor.h"
#include "framework/analytics/AnalyticsEventQueue.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/ModuleBindingFixture.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PublisherFixture.h"
#include "framework/core/TrackingData.h"
#include "framework/data/DataFixture.h"
#include "framework/economy_ui/EconomyInstaller.h"
#include "framework/host_modules/HostModules.h"

namespace norvo::testing {

// An analytics adaptor that writes each tracking hook it gets as "<name> <Hook>(<arguments>)"
// into a list shared by every adaptor of a test: at once while it is ready, else through its own
// queue, as the service adaptors do. The calls that are not tracked events (user id, queue
// clearing, pause, consent) are written at once. A hook named in failIn throws instead.
class RecordingAdaptor final : public AnalyticsAdaptor {
    using S = const std::string&;

public:
    // The adaptor keeps a reference to the list, so the list must outlive it. The queue's sender
    // captures this, which stays valid because the base class forbids copying and so the object
    // never changes its address.
    RecordingAdaptor(const AnalyticsAdaptorAsset& asset, std::vector<std::string>& sent)
        : AnalyticsAdaptor(asset.name, asset.initStep),
          _sent(sent),
          _queue([this](const std::string& event) { _sent.push_back(event); }) {}

    // The bare hook name, such as "TrackLevelStart", without adaptor name or arguments. Only Note
    // compares it, so naming SetUserId, ClearQueue, OnApplicationPause or SetConsent here has no
    // effect.
    std::string failIn;

    // Skips the queue, so this line can stand ahead of events that were tracked earlier but are
    // still held.
    void SetUserId(const std::string& userId) override { Now("SetUserId", {userId}); }
    void ClearQueue() override {
        // The marker is written before the queue is emptied, so the held events follow it in the
        // list. With one level start held, the list reads "First ClearQueue()" and then "First
        // TrackLevelStart(...)". Swapping the two lines would make held events look as if they had
        // been sent before the clearing.
        Now("ClearQueue", {});
        _queue.ClearQueue();
    }
    void OnApplicationPause(bool pauseStatus) override { Now("OnApplicationPause", {TF(pauseStatus)}); }
    void SetConsent(bool consentGranted) override {
        // The base call stores the flag that ConsentGranted reads; without it the override would
        // record the call but leave the old consent in place.
        AnalyticsAdaptor::SetConsent(consentGranted);
        Now("SetConsent", {TF(consentGranted)});
    }
    bool ConsentGranted() const { return isConsentGranted; }

    void TrackLevelStart(const AnalyticsEventData& d) override { Note("TrackLevelStart", d); }
    void TrackLevelComplete(const AnalyticsEventData& d) override { Note("TrackLevelComplete", d); }
    void TrackLevelFail(const AnalyticsEventData& d) override { Note("TrackLevelFail", d); }
    void TrackCustomEvent(const AnalyticsEventData& d) override { Note("TrackCustomEvent", d); }
    void TrackLevelProgress(const AnalyticsEventData& d) override { Note("TrackLevelProgress", d); }
    void TrackLevelResumed(const AnalyticsEventData& d) override { Note("TrackLevelResumed", d); }
    void TrackIAPRequested(const AnalyticsEventData& d) override { Note("TrackIAPRequested", d); }
    void TrackIAPResponse(const AnalyticsEventData& d) override { Note("TrackIAPResponse", d); }
    void TrackSubscriptionRequested(const AnalyticsEventData& d) override {
        Note("TrackSubscriptionRequested", d);
    }
    void TrackSubscriptionResponse(const AnalyticsEventData& d) override {
        Note("TrackSubscriptionResponse", d);
    }
    void TrackResourceProgression(int amount) override {
        Note("TrackResourceProgression", {std::to_string(amount)});
    }
    void TrackResourceAd(int amount) override { Note("TrackResourceAd", {std::to_string(amount)}); }
    // A missing placement is written as "-", which keeps the number and position of the fields the
    // same in every line.
    void TrackCustomAdImpression(AdImpressionData data) override {
        Note("TrackCustomAdImpression", {data.AdNetworkName, data.AdUnit, data.Placement.value_or("-"),
                                         std::to_string(data.Revenue), data.Currency});
    }
    // Arguments are written in the order of the hook's own parameters, and that order differs
    // between hooks: the unit comes last here but first in the requested, loaded, failed and
    // status hooks of rewarded ads.
    void TrackRewardedAdTrigger(S type, S unit) override { Note("TrackRewardedAdTrigger", {type, unit}); }
    // std::to_string writes a double with six decimals, so a revenue of 0.0125 appears as
    // "0.012500" and anything smaller than the sixth decimal is rounded away. Expected lines have
    // to be spelled the same way.
    void TrackRewardedAdImpression(S type, S network, S placement, double revenue, S unit) override {
        Note("TrackRewardedAdImpression", {type, network, placement, std::to_string(revenue), unit});
    }
    void TrackRewardedAdClick(S type, S unit) override { Note("TrackRewardedAdClick", {type, unit}); }
    void TrackRewardedAdDismiss(S type, S unit) override { Note("TrackRewardedAdDismiss", {type, unit}); }
    void TrackRewardedAdStatusChanged(S unit, bool status) override {
        Note("TrackRewardedAdStatusChanged", {unit, TF(status)});
    }
    void TrackRewardedAdReward(S type, S unit) override { Note("TrackRewardedAdReward", {type, unit}); }
    void TrackRewardedAdRequested(S unit, S keywords) override {
        Note("TrackRewardedAdRequested", {unit, keywords});
    }
    void TrackRewardedAdLoaded(S unit) override { Note("TrackRewardedAdLoaded", {unit}); }
    void TrackRewardedAdFailed(S unit, S reason) override { Note("TrackRewardedAdFailed", {unit, reason}); }
    void TrackInterstitialAdTrigger(S context, S unit) override {
        Note("TrackInterstitialAdTrigger", {context, unit});
    }
    void TrackInterstitialAdRejected(S context, S unit, S reason) override {
        Note("TrackInterstitialAdRejected", {context, unit, reason});
    }
    void TrackInterstitialAdImpression(S context, S network, S placement, double revenue, S unit) override {
        Note("TrackInterstitialAdImpression", {context, network, placement, std::to_string(revenue), unit});
    }
    void TrackInterstitialAdClick(S context, S unit) override {
        Note("TrackInterstitialAdClick", {context, unit});
    }
    void TrackInterstitialAdDismiss(S context, S unit) override {
        Note("TrackInterstitialAdDismiss", {context, unit});
    }
    void TrackInterstitialAdRequested(S context, S unit, S keywords) override {
        Note("TrackInterstitialAdRequested", {context, unit, keywords});
    }
    void TrackInterstitialAdLoaded(S context, S unit) override {
        Note("TrackInterstitialAdLoaded", {context, unit});
    }
    void TrackInterstitialAdFailed(S context, S unit, S reason) override {
        Note("TrackInterstitialAdFailed", {context, unit, reason});
    }
    void TrackSettingsVibrationClick(const AnalyticsEventData& d) override {
        Note("TrackSettingsVibrationClick", d);
    }
    void TrackSettingsSoundClick(const AnalyticsEventData& d) override { Note("TrackSettingsSoundClick", d); }
    void TrackSettingsGDPRClick(const AnalyticsEventData& d) override { Note("TrackSettingsGDPRClick", d); }
    void TrackBannerAdImpression(S network, S placement, double revenue, S unit) override {
        Note("TrackBannerAdImpression", {network, placement, std::to_string(revenue), unit});
    }
    void TrackBannerRequested(S unit, S keywords) override { Note("TrackBannerRequested", {unit, keywords}); }
    void TrackBannerLoaded(S unit) override { Note("TrackBannerLoaded", {unit}); }
    void TrackBannerFailed(S unit, S reason) override { Note("TrackBannerFailed", {unit, reason}); }
    void TrackBannerClick(S unit) override { Note("TrackBannerClick", {unit}); }
    // The enum is written as its underlying number, so reordering its members changes the recorded
    // text.
    void TrackAdRequestTimeout(AdType adType) override {
        Note("TrackAdRequestTimeout", {std::to_string(static_cast<int>(adType))});
    }
    void TrackSessionStart(S version, S id, S time, S fresh, S number) override {
        Note("TrackSessionStart", {version, id, time, fresh, number});
    }
    void TrackSessionEnd(S version, S id, S time, S duration, S number) override {
        Note("TrackSessionEnd", {version, id, time, duration, number});
    }
    void TrackSessionContinue(S version, S id, S time, S duration, S fresh, S number) override {
        Note("TrackSessionContinue", {version, id, time, duration, fresh, number});
    }
    void TrackSessionPause(S version, S id, S time, S duration, S number) override {
        Note("TrackSessionPause", {version, id, time, duration, number});
    }
    // Both enums are written as numbers and both flags as "True" or "False", giving four fields in
    // parameter order.
    void TrackConsentStatusChange(ConsentChangeReason reason, ConsentApplicability applicability,
                                  bool analytics, bool ads) override {
        Note("TrackConsentStatusChange",
             {std::to_string(static_cast<int>(reason)), std::to_string(static_cast<int>(applicability)),
              TF(analytics), TF(ads)});
    }
    void TrackConsentPopupOpen(S reason) override { Note("TrackConsentPopupOpen", {reason}); }
    // The probability comes first, followed by one "name=value" field for each feature.
    void TrackHardcoreUserModel(S probability, const AnalyticsFeatureValues& values) override {
        Note("TrackHardcoreUserModel", WithMap(probability, values));
    }
    void TrackHighValueUserModel(S probability, const AnalyticsFeatureValues& values) override {
        Note("TrackHighValueUserModel", WithMap(probability, values));
    }
    void TrackAdChurnModel(S a, S b, S c, S d, S e, S f) override {
        Note("TrackAdChurnModel", {a, b, c, d, e, f});
    }
    void TrackAdChurnSegments(S a, S b, S c, S d) override { Note("TrackAdChurnSegments", {a, b, c, d}); }
    void TrackSessionStateUpdate(const AnalyticsEventData& d) override { Note("TrackSessionStateUpdate", d); }
    void TrackLevelStateUpdate(const AnalyticsEventData& d) override { Note("TrackLevelStateUpdate", d); }
    void TrackSignUp(S version, S model) override { Note("TrackSignUp", {version, model}); }
    void TrackIDFAResponse(S id, S enabled, S error) override {
        Note("TrackIDFAResponse", {id, enabled, error});
    }
    void TrackNorvoConsentPopupOpened(const AnalyticsEventData& d) override {
        Note("TrackNorvoConsentPopupOpened", d);
    }
    void TrackNorvoConsentPopupResult(const AnalyticsEventData& d) override {
        Note("TrackNorvoConsentPopupResult", d);
    }
    // With no arguments the line still ends in an empty pair of brackets: "First
    // TrackATTPopupOpened()".
    void TrackATTPopupOpened() override { Note("TrackATTPopupOpened", {}); }
    void TrackATTPopupResult(const AnalyticsEventData& d) override { Note("TrackATTPopupResult", d); }
    void TrackATTBypassResult(const AnalyticsEventData& d) override { Note("TrackATTBypassResult", d); }
    void TrackFakeNativeConsentPopupOpened() override { Note("TrackFakeNativeConsentPopupOpened", {}); }
    void TrackFakeNativeConsentPopupResult(const AnalyticsEventData& d) override {
        Note("TrackFakeNativeConsentPopupResult", d);
    }
    void TrackRemoteConfigValues(const AnalyticsEventData& d) override { Note("TrackRemoteConfigValues", d); }
    void TrackExternalEvent(const AnalyticsEventData& d) override { Note("TrackExternalEvent", d); }

    // Public and static, so a test can build the line it expects with the same code that records
    // it. Line("First", "TrackLevelStart", {"3", "x"}) gives "First TrackLevelStart(3|x)".
    static std::string Line(const std::string& name, const std::string& hook,
                            const std::vector<std::string>& args) {
        std::string text = name + " " + hook + "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            // The separator goes before each argument but the first, so no bar is left over at the
            // end.
            text += (i == 0 ? "" : "|") + args[i];
        }
        return text + ")";
    }

private:
    // Spells booleans the way the event payloads do, so a flag passed as bool reads the same as
    // one that arrived as text.
    static std::string TF(bool value) { return value ? "True" : "False"; }
    // The map is walked in key order, so the result does not depend on the order in which features
    // were added. A probability of "0.7" with b=2 and a=1 gives "0.7", "a=1", "b=2".
    static std::vector<std::string> WithMap(S probability, const AnalyticsFeatureValues& values) {
        std::vector<std::string> args{probability};
        for (const auto& [name, value] : values) {
            args.push_back(name + "=" + value);
        }
        return args;
    }
    // The path of every tracking hook. A refused hook throws before anything reaches the queue, so
    // it leaves no line, either now or at a later clearing, and the exception goes to whoever
    // called the hook.
    void Note(const std::string& hook, const std::vector<std::string>& args) {
        if (hook == failIn) {
            throw std::runtime_error("the service refused " + hook);
        }
        // The line is built when the hook runs, even if it is then held, so it keeps the arguments
        // as they were at that moment. A held line looks the same as one sent at once; only its
        // place in the list differs.
        _queue.Track(IsAdaptorReady(), Line(Name(), hook, args));
    }
    // Pays no heed to readiness or failIn, so these calls are recorded even before the adaptor is
    // activated.
    void Now(const std::string& hook, const std::vector<std::string>& args) {
        _sent.push_back(Line(Name(), hook, args));
    }

    std::vector<std::string>& _sent;
    AnalyticsEventQueue<std::string> _queue;
};

// The framework on the shipped assets with the ad module and the analytics module, whose
// settings list recording adaptors (by default "First" on the module's own step and "Second" on
// the publisher platform's), a preferences store on a SQLite file, a device clock the test moves
// and the publisher backend on a loopback peer, whose logins leave that clock as it is; the
// player's consent is stored, so the start-up graph can finish.
class AnalyticsFixture : public FrameworkFixture {
protected:
    // The order matters in places: the store must exist before it is made current or given the
    // stored consent, and the factories must be in the map before the map is moved into the
    // installer.
    AnalyticsFixture() {
        CopyShippedAssets();
        publisher.KeepTheDeviceClock();
        store = std::make_unique<engine::Preferences>(folder / "preferences.db");
        // Only a raw pointer is handed over. The fixture keeps ownership and takes the pointer
        // back in its destructor.
        engine::Preferences::SetCurrent(store.get());
        PublisherPeer::StoreAcceptance(*store);
        UseSettingsFile("{" + publisher.SettingsMember() + "}");
        ListAdaptors({{"First", "AnalyticsModule"}, {"Second", "NorvoPlatform"}});
        AnalyticsAdaptorKinds kinds;
        // A factory is registered for "Third" too, though the default list does not name it, so a
        // test can list a third adaptor without touching the installers.
        for (const char* name : {"First", "Second", "Third"}) {
            kinds[name] = [this](const AnalyticsAdaptorAsset& asset, const StepServices&) {
                auto adaptor = std::make_shared<RecordingAdaptor>(asset, sent);
                // The returned shared pointer carries the ownership; the map keeps only a raw
                // pointer for the test's use. If an adaptor of the same name is created again, its
                // entry points to the newer one.
                adaptors[asset.name] = adaptor.get();
                return adaptor;
            };
        }
        // This assignment replaces the whole installer list, so it has to come before the
        // additions below.
        options.extraInstallers = HostModuleInstallers();
        options.extraInstallers.push_back(std::make_shared<AdsInstaller>());
        options.extraInstallers.push_back(std::make_shared<EconomyInstaller>());
        options.extraInstallers.push_back(std::make_shared<AnalyticsInstaller>(std::move(kinds)));
        // A player-modelling module that keeps no records and raises no model events, so each route
        // is seen alone.
        options.extraInstallers.push_back(
            std::make_shared<BindInstance<IMachineLearningManager>>(std::make_shared<TestMachineLearning>()));
        // The builder runs when the scene is loaded, not here, and reads options through this. A
        // test can therefore still change options, or rewrite assets with ListAdaptors and
        // SetAnalyticsEnabled, before it loads the scene.
        engine.Scenes().Register(
            "Framework", [this](engine::World& world) { NorvoFrameworkScene::Build(world, options); });
    }
    // The engine belongs to a base class, so left alone it would be destroyed after the store, the
    // publisher peer and the list of lines. Shutting it down first ends the run while they still
    // exist. The current preferences pointer is cleared next, because the store it points to is
    // destroyed right after this body.
    ~AnalyticsFixture() override {
        engine.Shutdown();  // the publisher client goes before its peer
        engine::Preferences::SetCurrent(nullptr);
    }

    // The settings asset's adaptor list: name and step of each entry, in order.
    void ListAdaptors(std::initializer_list<std::pair<std::string, std::string>> entries) {
        // Builds the entries as JSON text. One pair of "First" and "AnalyticsModule" gives
        // {"name": "First", "initStep": "AnalyticsModule"}, and an empty list gives an empty
        // array. Names and steps go in unescaped, so they must not contain quotes or backslashes.
        std::string list;
        for (const auto& [name, step] : entries) {
            list += std::string(list.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "initStep": ")" +
                    step + "\"}";
        }
        // Writes the complete asset each time, so a later call replaces the earlier list rather
        // than adding to it. The context key and the module's own step stay the same.
        WriteAsset(
            "AnalyticsSettings",
            R"({"contextKeys": ["Base"], "_moduleInitializationStep": "AnalyticsModule", "analyticsAdaptors": [)" +
                list + "]}");
    }
    // Only the analytics switch varies. The other switches are written as true each time, so a
    // difference between two runs comes from analytics alone.
    void SetAnalyticsEnabled(bool enabled) {
        WriteAsset(
            "NorvoGlobalConfig",
            std::string(R"({"buildNumber": "1", "analyticsEnabled": )") + (enabled ? "true" : "false") +
                R"(, "advertisementEnabled": true, "attributionEnabled": true, "abTestingEnabled": true})");
    }

    // Dereferences the instance without a check, so the game manager must already exist, which
    // means after the framework scene has been built.
    static NorvoGameManager& Host() { return *NorvoGameManager::Instance(); }
    // Gives access to the concrete manager behind the host's interface. The cast is to a
    // reference, so a different bound type throws std::bad_cast instead of yielding null.
    static AnalyticsManager& Analytics() {
        return dynamic_cast<AnalyticsManager&>(*Host().AnalyticsManager());
    }

    // The noted hooks whose text holds the fragment, in order.
    std::vector<std::string> Sent(const std::string& fragment) const {
        // Matching is by plain substring over the whole line, so a fragment can pick an adaptor
        // ("First "), a hook or an argument. A short one may match more than intended:
        // "TrackSession" also picks "TrackSessionStateUpdate", while "TrackSessionStart(" is
        // exact. The lines are copied, so the result does not change when more events arrive.
        std::vector<std::string> picked;
        for (const std::string& line : sent) {
            if (line.find(fragment) != std::string::npos) {
                picked.push_back(line);
            }
        }
        return picked;
    }

    // Lies 437 milliseconds past a whole second, so a time that has lost its milliseconds no
    // longer equals it.
    static constexpr std::int64_t Start = 1'798'327'800'437;
    // Declared before useClock because members are initialised in order: the clock must exist when
    // it is installed, and it is destroyed only after useClock has gone. Both are in place before
    // the constructor's body runs.
    engine::ManualDeviceClock clock{engine::UnixMilliseconds{Start}};
    engine::ScopedDeviceClock useClock{clock};
    std::unique_ptr<engine::Preferences> store;
    PublisherPeer publisher;
    NorvoSceneOptions options;
    // The one list all adaptors write to. Clearing it between steps of a test drops what was
    // recorded so far but leaves events still held in the adaptors' queues.
    std::vector<std::string> sent;
    // Keyed by asset name and filled as the factories run, so it is empty until the scene is
    // built. The pointers own nothing and are valid only while the framework keeps the adaptors.
    std::map<std::string, RecordingAdaptor*> adaptors;
};

}  // namespace norvo::testing

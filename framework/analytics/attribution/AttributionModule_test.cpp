/*
 * Boots the framework with analytics and attribution installed and checks which calls reach the
 * attribution service, in what order and with what values. The tests act through integration
 * events, game events and ad callbacks, then read the service's record as JSON, often only the
 * part written after a remembered position. That service belongs to the module's initialization
 * step, so it is reached through the manager's settings. A test that replaces an asset writes it
 * before the start, so that the modules come up on the replaced content. Whatever arrives later
 * than the triggering call is awaited by stepping frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/attribution/LocalAttributionService.h"
#include "engine/log/LogCapture.h"
#include "framework/ads/AdsFixture.h"
#include "framework/ads/modelling/MachineLearningManager.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/analytics/adaptors/AnalyticsAdaptorKinds.h"
#include "framework/analytics/attribution/AdjustAttributionAdaptor.h"
#include "framework/analytics/attribution/AttributionInstaller.h"
#include "framework/analytics/attribution/AttributionManager.h"
#include "framework/core/AdjustSDKInitializationStep.h"
#include "framework/core/AttributionSettings.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/IntegrationEvents.h"

namespace norvo {
namespace {

// The started framework with the ad and attribution modules on the shipped assets: the
// attribution stand-in records what reaches the service.
class AttributionModuleTest : public testing::AdsFixture {
protected:
    // Both installers join the options during construction, before a test body boots the engine,
    // so the first start already binds them.
    AttributionModuleTest() {
        options.extraInstallers.push_back(
            std::make_shared<AnalyticsInstaller>(AnalyticsAdaptorKindsOfThisBuild()));
        options.extraInstallers.push_back(std::make_shared<AttributionInstaller>());
    }

    // Usable only once the engine has booted, since it goes through the current host. The
    // reference cast throws std::bad_cast when another implementation of the interface is bound,
    // so a test cannot inspect the wrong manager.
    AttributionManager& Manager() {
        return dynamic_cast<AttributionManager&>(*NorvoGameManager::Instance()->AttributionManager());
    }
    // Goes from the manager's settings to their step and from there to the service the step holds.
    // This needs settings that were read and an AdjustSDKInitializationStep behind them, which is
    // why the test with unreadable settings does without it.
    device::LocalAttributionService& Service() {
        const auto settings = std::dynamic_pointer_cast<AttributionSettings>(Manager().GetSettings());
        const auto step =
            std::dynamic_pointer_cast<AdjustSDKInitializationStep>(settings->ModuleInitializationStep());
        return dynamic_cast<device::LocalAttributionService&>(*step->Service());
    }
    // The service's calls after `from`, as "Call" or "Call:refusal".
    std::vector<std::string> Calls(std::size_t from = 0) {
        std::vector<std::string> calls;
        const auto recorded = Service().Record().Calls();
        for (std::size_t i = from; i < recorded.size(); ++i) {
            // A refused call reads "Call:reason", so a comparison with plain names also proves
            // that the service refused none of them.
            calls.push_back(
                recorded[i]["call"].get<std::string>() +
                (recorded[i].contains("refused") ? ":" + recorded[i]["refused"].get<std::string>() : ""));
        }
        return calls;
    }
    // Taken before an action and handed to Calls() afterwards, this limits the result to what the
    // action caused.
    std::size_t CallCount() { return Service().Record().Calls().size(); }
    // Needs at least one recorded call, because back() has no element to return otherwise.
    engine::JsonValue LastCall() { return Service().Record().Calls().back(); }
    IGameEventManager& GameEvents() { return *NorvoGameManager::Instance()->GameEventManager(); }
    void Dispatch(GameEventType type, std::vector<std::string> items) {
        GameEvents().DispatchGameEvent(type, items);
    }
    int AttributionIdEvents() const { return attributionIds; }
    // The handler counts each event but keeps only the first text of the latest one, or an empty
    // text when the event carries none.
    void CountAttributionIds() {
        Ads().SubscribeAdProviderEvent(AdProviderEventType::OnAdjustUserIDReadyToSet,
                                       [this](const std::vector<std::string>& data) {
                                           ++attributionIds;
                                           attributionId = data.empty() ? "" : data[0];
                                       });
    }

    // Captures from before the boot, so tests can look for lines of the start and also prove that
    // ids and tokens do not appear.
    engine::LogCapture log;
    int attributionIds = 0;
    std::string attributionId;
};

TEST_F(AttributionModuleTest,
       TheServiceStartsOnTheModuleStepBeforeAnythingIsReportedAndTheIdIsDispatchedOnce) {
    // Fixes the id the service answers with, so that the dispatched text can be compared exactly.
    WriteAsset("AttributionService", R"({"adid": "cafe0000cafe0000cafe0000cafe0000"})");
    engine.Boot("Framework");
    // Subscribed between the boot and the completed start, so that a dispatch during the start is
    // counted too.
    CountAttributionIds();
    ASSERT_TRUE(StepUntil([] { return NorvoGameManager::Instance()->Started(); }));
    // The service's first recorded call has to be its start: anything reported earlier would stand
    // in front of it.
    EXPECT_EQ(Calls().front(), "Start");
    EXPECT_TRUE(Manager().IsInitCompleted());
    EXPECT_TRUE(Manager().IsAdaptersReady());
    const engine::JsonValue start = Service().Record().Calls().front();
    EXPECT_EQ(start["appSecretSet"], false);
    EXPECT_EQ(start["urlStrategy"], "india");
    EXPECT_EQ(start["sendInBackground"], true);
    ASSERT_TRUE(StepUntil([&] { return AttributionIdEvents() > 0; }));
    EXPECT_EQ(attributionId, "cafe0000cafe0000cafe0000cafe0000");
    // Ten further frames give a second dispatch the chance to show up before the count is checked.
    engine.StepFrames(10);
    EXPECT_EQ(AttributionIdEvents(), 1);
    // The id may reach listeners but not the log. Looking for its beginning also catches an id
    // that was printed only in part.
    EXPECT_FALSE(log.Contains("cafe0000"));
}

TEST_F(AttributionModuleTest, RevenueAndTokenEventsGoOutOnlyUnderTheirConditions) {
    StartFramework();
    IntegrationEvents& integration = GameEvents().IntegrationEvents();
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> calls;
    };
    // The cases share one started framework and run in this order, so state carries over from one
    // to the next. An empty list means that the action must send nothing at all.
    const std::vector<Case> cases = {
        {"paid impression",
         [&] {
             Ads().DispatchImpressionDataEvent({"Net", AdFormat::Rewarded, "unit", "place", 0.02, "USD", {}});
         },
         {"TrackAdRevenue"}},
        {"rewarded impression",
         [&] { Ads().CallbackRewardedAdImpression("skip", "Net", "place", 0.02, "unit", 0); },
         {"TrackEvent"}},
        {"interstitial impression",
         [&] { Ads().CallbackInterstitialAdImpression("menu", "Net", "place", 0.01, "unit", 0); },
         {"TrackEvent"}},
        {"purchase",
         [&] { integration.IAPResponse("r", "USD", 4.99f, "gold", "quendle.gold_1", "shop", true); },
         {"TrackEvent"}},
        {"failed purchase",
         [&] { integration.IAPResponse("r", "USD", 4.99f, "gold", "quendle.gold_1", "shop", false); },
         {}},
        {"membership",
         [&] { integration.SubscriptionResponse("r", "USD", 9.99f, "sub", "quendle.weekly", true); },
         {"TrackEvent"}},
        {"failed membership",
         [&] { integration.SubscriptionResponse("r", "USD", 9.99f, "sub", "quendle.weekly", false); },
         {}},
        {"level 19 passed",
         [&] {
             // Levels 19 and 20 lie on the two sides of a limit: passing 19 sends nothing, passing
             // 20 sends one token event.
             integration.StartLevel(19, 0);
             integration.FinishLevel(true, 19, 0, 1.0f);
         },
         {}},
        {"level 20 passed",
         [&] {
             integration.StartLevel(20, 0);
             integration.FinishLevel(true, 20, 0, 1.0f);
         },
         {"TrackEvent"}},
        {"consent yes",
         [&] { Dispatch(GameEventType::OnNorvoConsentPopupResult, {"True"}); },
         {"TrackEvent"}},
        {"consent unreadable", [&] { Dispatch(GameEventType::OnNorvoConsentPopupResult, {"maybe"}); }, {}},
        {"tracking prompt 3", [&] { Dispatch(GameEventType::OnATTPopupResult, {"3"}); }, {"TrackEvent"}},
        {"tracking prompt unreadable", [&] { Dispatch(GameEventType::OnATTPopupResult, {"x"}); }, {}},
    };
    for (const Case& c : cases) {
        const std::size_t from = CallCount();
        c.act();
        // No frame is stepped between the action and this comparison, so the calls must be made
        // while the event is being handled. Comparing the whole list also catches surplus calls.
        EXPECT_EQ(Calls(from), c.calls) << c.name;
    }
}

TEST_F(AttributionModuleTest, TokenEventsCarryTheirRevenueAndCallbackParameters) {
    StartFramework();
    IntegrationEvents& integration = GameEvents().IntegrationEvents();
    integration.IAPResponse("r", "USD", 4.99f, "gold", "quendle.gold_1", "shop", true);
    // The price travels as a float, so the expected value is the float widened to double: 4.99f is
    // about 4.98999977, too far from the double 4.99 for this comparison.
    EXPECT_DOUBLE_EQ(LastCall()["revenue"].get<double>(), static_cast<double>(4.99f));
    EXPECT_EQ(LastCall()["currency"], "USD");
    Dispatch(GameEventType::OnNorvoConsentPopupResult, {"False"});
    // Both prompts answer "denied" in this test, so the group is what tells their parameters
    // apart: b for the consent popup, a for the tracking prompt.
    EXPECT_EQ(LastCall()["callbackParameters"], (engine::JsonValue{{"group", "b"}, {"response", "denied"}}));
    Dispatch(GameEventType::OnATTPopupResult, {"2"});
    EXPECT_EQ(LastCall()["callbackParameters"], (engine::JsonValue{{"group", "a"}, {"response", "denied"}}));
    Ads().DispatchImpressionDataEvent({"Net", AdFormat::Banner, "unit", "place", 0.02, "USD", {}});
    EXPECT_EQ(LastCall()["source"], "applovin_max_sdk");
    EXPECT_TRUE(log.Contains("[Adjust Adaptor] Impression data for adUnit: unit"));
    // Checked last, so that the lines written by all the events above are covered.
    for (const char* token : {"iapbuy", "prepmt", "attpmt", "rwdimp"}) {
        EXPECT_FALSE(log.Contains(token)) << token;
    }
}

TEST_F(AttributionModuleTest, NothingIsReportedBeforeTheStepAndAnAttributionAlreadyThereIsDispatchedAtOnce) {
    StartFramework();
    CountAttributionIds();
    // A second adaptor with a service of its own, beside the framework's, lets the test decide
    // when the step runs.
    auto service = std::make_shared<device::LocalAttributionService>();
    AttributionAdaptorAsset asset;
    asset.appToken = "quendledev01";
    AdjustAttributionAdaptor adaptor(asset, service);
    auto settings = std::make_shared<AttributionSettings>();
    // The step's work calls the action it receives at once, so only the explicit Run() below holds
    // the step back.
    auto step =
        std::make_shared<SDKInitializationStep>("Late", [](std::function<void()> action) { action(); });
    settings->SetModuleInitializationStep(step);
    adaptor.Initialize(settings);
    // An adaptor counts as ready after Initialize, even though its step has not run and its
    // service has not started.
    EXPECT_TRUE(adaptor.IsAdapterReady());
    // A purchase and a paid impression each cause a call once the service runs. Here they come too
    // early and are dropped, not queued: after Run() the record holds "Start" alone.
    GameEvents().IntegrationEvents().IAPResponse("r", "USD", 4.99f, "gold", "quendle.gold_1", "shop", true);
    Ads().DispatchImpressionDataEvent({"Net", AdFormat::Rewarded, "unit", "place", 0.02, "USD", {}});
    EXPECT_TRUE(service->Record().Calls().empty());
    step->Run();
    EXPECT_EQ(service->Record().CallNames(), std::vector<std::string>{"Start"});
    ASSERT_TRUE(StepUntil([&] { return service->Record().CallNames().back() == "AttributionChanged"; }));
    // Earlier events may already have been counted, so the check is relative. The attribution is
    // known by now, and OnModulesLoaded dispatches it within the call, without another frame.
    const int before = AttributionIdEvents();
    adaptor.OnModulesLoaded();
    EXPECT_EQ(AttributionIdEvents(), before + 1);
}

TEST_F(AttributionModuleTest, AConversionValueBecomesATrackingEventWithPlayerModellingsTotalRevenue) {
    StartFramework();
    auto& modelling = dynamic_cast<MachineLearningManager&>(*NorvoGameManager::Instance()->MLManager());
    modelling.BannerAds().AdRequested("banner");
    // One impression of 0.25 makes the total "0.25" in the events below. The value is exact in
    // binary, so its text has no rounding digits.
    modelling.BannerAds().AdImpression("net", "placement", 0.25, 1);
    std::vector<GameEventData> tracked;
    GameEvents().SubscribeGameEvent(GameEventType::OnCustomTrackingEvent,
                                    [&](const GameEventData* data) { tracked.push_back(*data); });
    Service().DeliverConversionValue(5);
    // The conversion value is awaited over frames. The check for an empty list comes first because
    // back() needs an element.
    ASSERT_TRUE(StepUntil(
        [&] { return !tracked.empty() && tracked.back()[0] == "Adjust_Conversion_Value_Updated"; }));
    // The revenue change is expected ahead of the conversion event, although the handler was
    // registered only after the impression.
    EXPECT_EQ(tracked, (std::vector<GameEventData>{{"Total_Revenue_Changed", "RevenueUpTo", "0.25"},
                                                   {"Adjust_Conversion_Value_Updated", "Conversion_Value",
                                                    "5", "Total_Revenue", "0.25"}}));
}

TEST_F(AttributionModuleTest, PauseAndResumeBothReachTheService) {
    StartFramework();
    engine.SetPaused(true);
    engine.SetPaused(false);
    // Pause and resume write the same "Paused" line, hence two of each. Only the service's record
    // tells the two directions apart.
    EXPECT_EQ(log.Count("[ATTRIBUTION] Attribution Manager Paused"), 2);
    EXPECT_EQ(log.Count("[ATTRIBUTION] Adjust Paused"), 2);
    std::vector<std::string> notices;
    // The record also holds the start and other calls, so the two notices are picked out with
    // their order kept.
    for (const std::string& call : Calls()) {
        if (call == "OnPause" || call == "OnResume") {
            notices.push_back(call);
        }
    }
    EXPECT_EQ(notices, (std::vector<std::string>{"OnPause", "OnResume"}));
}

TEST_F(AttributionModuleTest, WithAttributionOffTheModuleWarnsStartsNothingAndIsReadyAllTheSame) {
    WriteAsset("NorvoGlobalConfig",
               R"({"buildNumber": "1", "analyticsEnabled": true, "attributionEnabled": false,
                                        "advertisementEnabled": true, "abTestingEnabled": true})");
    StartFramework();
    EXPECT_TRUE(
        log.Contains("[ATTRIBUTION] Attribution module is disabled, skipping adaptor initializations."));
    EXPECT_TRUE(Manager().Adaptors().empty());
    // Ready and completed part ways here: there is no adaptor to wait for, so the module is ready,
    // yet its own initialization does not complete. The service can still be looked up because the
    // settings were read.
    EXPECT_TRUE(Manager().IsAdaptersReady());
    EXPECT_FALSE(Manager().IsInitCompleted());
    EXPECT_TRUE(Service().Record().Calls().empty());
}

TEST_F(AttributionModuleTest, WithNoAdaptorListedTheModuleIsReadyAndCompletesOnItsStep) {
    WriteAsset(
        "AttributionSettings",
        R"({"contextKeys": ["Base"], "_moduleInitializationStep": "Attribution", "attributionAdaptors": []})");
    StartFramework();
    EXPECT_TRUE(Manager().IsAdaptersReady());
    // Unlike with attribution switched off, an empty list lets the module complete on its step.
    // The service still records nothing, since no adaptor is there to start it.
    EXPECT_TRUE(Manager().IsInitCompleted());
    EXPECT_TRUE(Service().Record().Calls().empty());
}

TEST_F(AttributionModuleTest, SettingsThatCannotBeReadStopThisModuleAloneWithOneLineNamingTheAsset) {
    // A text stands where the adaptor list belongs, so the whole asset is rejected and
    // GetSettings() stays null.
    WriteAsset("AttributionSettings", R"({"contextKeys": ["Base"], "_moduleInitializationStep": "Attribution",
                                          "attributionAdaptors": "not a list"})");
    NorvoGameManager& host = StartFramework();
    EXPECT_TRUE(host.Started());
    // Exactly one line, so the failure is not reported again by later frames.
    EXPECT_EQ(log.Count("[ATTRIBUTION] The attribution module does not start"), 1);
    EXPECT_TRUE(log.Contains("AttributionSettings.json"));
    EXPECT_EQ(Manager().GetSettings(), nullptr);
    EXPECT_FALSE(Manager().IsInitCompleted());
}

}  // namespace
}  // namespace norvo

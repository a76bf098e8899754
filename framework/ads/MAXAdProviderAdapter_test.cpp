#include "framework/ads/MAXAdProviderAdapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "device/platform_info/AppFacts.h"
#include "engine/files/Files.h"
#include "engine/json/RecordJson.h"
#include "framework/ads/AdsFixture.h"
#include "framework/core/GameEventType.h"
#include "framework/core/IGameEventManager.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {
namespace {

using AdType = AdvertisementData::AdType;

// The fallback alone fixes T and so the return type. Callers pass std::string() for that reason: a
// string literal would make T a const char*.
template <class TResult, class T>
T ValueOr(const TResult& result, T fallback) {
    return result ? *result : fallback;
}

class MAXAdProviderAdapterTest : public testing::AdsFixture {
protected:
    MAXAdProviderAdapterTest() { LetInterstitialsThrough(); }

    void SetRemoteInt(const std::string& key, int value) {
        SetRemoteDefault(key, "0", std::to_string(value));
    }
    // The backend answers the client's consent question as given (or fails it), then the client
    // raises the opposite success from its worker; the adapter listens to the first answer only.
    ConsentApplicability ConsentAfter(bool answered, bool applicable) {
        namespace wire = HadrelClient::wire;
        // The handler captures its two flags by value, so it stays valid whenever the endpoint
        // calls it, even after this function has returned.
        publisher.Endpoint().On<wire::Hadrel_isConsentNeeded_args, wire::Hadrel_isConsentNeeded_result>(
            "isConsentNeeded", [answered, applicable](const wire::Hadrel_isConsentNeeded_args&) {
                wire::Hadrel_isConsentNeeded_result result;
                if (answered) {
                    result.success = applicable;
                    // Thrift writes a result field only when its __isset flag is true, so
                    // assigning success alone would send an answer with no value in it.
                    result.__isset.success = true;
                } else {
                    result.error.__set_msg("not now");
                    result.__isset.error = true;
                }
                return result;
            });
        SetGlobalConfig(true, false);
        NorvoGameManager& host = StartFramework();
        EXPECT_TRUE(StepUntil([&] { return Adapter().IsAdapterReady(); }));
        // The first answer must have been handled before the worker raises the second. Otherwise
        // the opposite answer could arrive first and be the one the adapter keeps.
        EXPECT_TRUE(
            StepUntil([&] { return LineOf("Consent applicability request resulted with status:") >= 0; }));
        NorvoPlatformClient& client = *host.PlatformClient();
        // Raised from another thread, as the real client does. With answered false and applicable
        // true this sends a success carrying false, so a result still Unknown shows that the late
        // answer was ignored. The join keeps the captured client reference valid for the thread's
        // whole life.
        std::thread worker([&] {
            client.ConsentApplicabilityReceivedEvent.Invoke(platform_clients::RequestStatus::SuccessCompleted,
                                                            !applicable);
        });
        worker.join();
        // Work handed over to the main thread runs only while the engine steps. Without these
        // steps a wrongly accepted second answer could still be waiting, and the check would pass
        // for nothing.
        engine.Step();
        engine.Step();
        return Ads().IsConsentApplicable();
    }
    // The times run parallel to the events, so an index found in one is used in the other. Callers
    // make sure the event exists first: a negative index cast to std::size_t would land far
    // outside the list.
    double TimeOf(int index) const { return times[static_cast<std::size_t>(index)]; }
    AdvertisementData StoredRecord() {
        // Saved as the engine saves at a pause, then read back as a new run would.
        EXPECT_TRUE(store->Save());
        // A second Preferences object on the same file sees just what was written to disk, not
        // values still held in memory by the running store.
        engine::Preferences reader(folder / "preferences.db");
        return ValueOr(
            engine::RecordJson::FromText<AdvertisementData>(reader.GetString("advertisement_data")),
            AdvertisementData{});
    }
};

TEST_F(MAXAdProviderAdapterTest, FirstLoadsWaitTheirRemoteDelaysInRealTime) {
    SetRemoteInt("secondsBeforeLoadingFirstInterstitial", 30);
    SetRemoteInt("secondsBeforeLoadingFirstRewarded", 5);
    SetGlobalConfig(true, true);
    StartFramework();

    ASSERT_TRUE(StepUntilEvent("InterstitialRequested"));
    const int rewarded = IndexOf("RewardedRequested");
    const int interstitial = IndexOf("InterstitialRequested");
    ASSERT_GE(rewarded, 0);
    // Both waits start together, so the gap between the two requests is 30 - 5 = 25 seconds.
    // Measuring the gap avoids having to know when the start step finished.
    EXPECT_NEAR(TimeOf(interstitial) - TimeOf(rewarded), 25.0, 0.05);
    EXPECT_GE(LineOf("[Max AD PROVIDER] delaying loading of the interstitial for 30 seconds.."), 0);
    EXPECT_GE(LineOf("[MAX AD PROVIDER] delaying loading of the rewarded for 5 seconds.."), 0);
}

TEST_F(MAXAdProviderAdapterTest, WithABTestingOffTheFirstLoadsStartAtOnce) {
    SetRemoteInt("secondsBeforeLoadingFirstInterstitial", 30);
    SetGlobalConfig(true, false);
    StartFramework();

    ASSERT_TRUE(StepUntilEvent("InterstitialRequested"));
    ASSERT_GE(IndexOf("RewardedRequested"), 0);
    EXPECT_NEAR(TimeOf(IndexOf("InterstitialRequested")), TimeOf(IndexOf("RewardedRequested")), 0.001);
    // This fragment is common to the interstitial and the rewarded message, so one search rules
    // out both delays. The remote 30 seconds is set but not applied.
    EXPECT_EQ(LineOf("delaying loading of the"), -1);
}

TEST_F(MAXAdProviderAdapterTest, ARewardedShowRunsThroughItsEventsThenTheNextLoad) {
    SetGlobalConfig(true, false);
    StartFramework();
    ASSERT_TRUE(StepUntilEvent("RewardedLoaded"));
    // Startup has already recorded a RewardedRequested. Searching from this index makes the later
    // wait stop at the load that follows the show, not at that old event.
    const std::size_t from = events.size();

    Ads().ShowRewardedAd("shop");
    ASSERT_TRUE(StepUntilEvent("RewardedRequested", from));

    // The keywords of the new request are taken from the recorded event itself: substr(35) drops
    // "RewardedRequested" (17), the colon (1), "quendle-rewarded" (16) and the comma (1). Order
    // and unit are what this comparison proves; the keyword text has its own test.
    EXPECT_EQ(Family("Rewarded", from),
              (std::vector<std::string>{
                  "RewardedTriggered:shop,quendle-rewarded",
                  "RewardedImpression:shop,StandInNetwork,,0.001000,quendle-rewarded,-1",
                  "RewardedRewarded:shop,quendle-rewarded",
                  "RewardedDismissed:shop,quendle-rewarded",
                  "RewardedFinished:shop,quendle-rewarded",
                  "RewardedRequested:quendle-rewarded," + Family("RewardedRequested").back().substr(35),
              }));
    EXPECT_TRUE(Ads().CurrentRewardedWatchStatus());
}

TEST_F(MAXAdProviderAdapterTest, ADisplayFailureEndsInFailedThenFinishedAndANewLoad) {
    ScriptMediation(R"({"adUnits": [
        {"adUnitId": "quendle-rewarded", "userAction": "displayFails"},
        {"adUnitId": "quendle-interstitial", "userAction": "displayFails"}]})");
    SetGlobalConfig(true, false);
    StartFramework();
    ASSERT_TRUE(StepUntilEvent("RewardedLoaded"));
    ASSERT_TRUE(StepUntilEvent("InterstitialLoaded"));

    std::size_t from = events.size();
    Ads().ShowRewardedAd("revive");
    ASSERT_TRUE(StepUntilEvent("RewardedRequested", from));
    const auto rewarded = Family("Rewarded", from);
    ASSERT_EQ(rewarded.size(), 4u);
    // The last of the four events is the new request, whose keywords vary, so it is left out here
    // and matched by its prefix below. No reward or dismissal may appear among the others.
    EXPECT_EQ(std::vector<std::string>(rewarded.begin(), rewarded.end() - 1),
              (std::vector<std::string>{"RewardedTriggered:revive,quendle-rewarded",
                                        "RewardedFailed:quendle-rewarded,Display failed",
                                        "RewardedFinished:revive,quendle-rewarded"}));
    EXPECT_EQ(rewarded.back().rfind("RewardedRequested:", 0), 0u);

    from = events.size();
    ASSERT_TRUE(Ads().ShowInterstitialAd());
    ASSERT_TRUE(StepUntilEvent("InterstitialRequested", from));
    EXPECT_EQ(Family("Interstitial", from),
              (std::vector<std::string>{"InterstitialTriggered:Default,quendle-interstitial",
                                        "InterstitialFailed:Default,quendle-interstitial,Display failed",
                                        "InterstitialFinished:Default,quendle-interstitial",
                                        Family("InterstitialRequested").back()}));
}

TEST_F(MAXAdProviderAdapterTest, FailedLoadsCycleThroughTheBackOffUntilASuccessResetsIt) {
    // Six failures and then a success give seven requests. The fail count goes 1, 2, 3, 4, 5 and
    // back to 1, and the wait is 2 to that power, so the sixth failure waits 2 seconds, not 64.
    ScriptMediation(R"({"adUnits": [{"adUnitId": "quendle-interstitial", "load": {"failFirst": 6}}]})");
    SetGlobalConfig(true, false);
    StartFramework();

    ASSERT_TRUE(StepUntilEvent("InterstitialLoaded"));
    // Each wait runs from the failure's handling to the next request.
    std::vector<int> failures, requests;
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        const std::string& event = events[static_cast<std::size_t>(i)];
        if (event.rfind("InterstitialFailed", 0) == 0) {
            failures.push_back(i);
        } else if (event.rfind("InterstitialRequested", 0) == 0) {
            requests.push_back(i);
        }
    }
    ASSERT_EQ(requests.size(), 7u);
    ASSERT_EQ(failures.size(), 6u);
    const std::vector<double> expected{2, 4, 8, 16, 32, 2};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // requests[0] is the first load, which follows no failure, so the request answering
        // failures[i] is requests[i + 1].
        EXPECT_NEAR(TimeOf(requests[i + 1]) - TimeOf(failures[i]), expected[i], 0.05) << "wait " << i;
    }
    EXPECT_EQ(Family("InterstitialFinished").size(), 6u) << "each failed load finishes";
    EXPECT_EQ(Adapter().RequestFailCount(AdType::InterstitialAd), 0);

    // After a success the next failure waits 2 seconds again.
    device::AdUnitScript failOnce;
    failOnce.adUnitId = "quendle-interstitial";
    failOnce.load.failFirst = 1;
    // Scripted before the show, because the load that has to fail is the one started when this
    // interstitial ends.
    Mediation().ScriptUnit(failOnce);
    const std::size_t from = events.size();
    ASSERT_TRUE(Ads().ShowInterstitialAd());
    ASSERT_TRUE(StepUntilEvent("InterstitialFailed", from));
    EXPECT_EQ(Adapter().RequestFailCount(AdType::InterstitialAd), 1);
    EXPECT_GE(LineOf("[Max AD PROVIDER] - interstitial ad request in 2 seconds"), 0);
}

TEST_F(MAXAdProviderAdapterTest, TheBannerAsksOnceHidesWhilePendingAndRetriesWhenHidden) {
    ScriptMediation(
        R"({"adUnits": [{"adUnitId": "quendle-banner", "load": {"delaySeconds": 0.3, "failFirst": 1}}]})");
    SetGlobalConfig(true, false);
    StartFramework();
    const auto creates = [this] {
        const auto calls = MediationCalls();
        return std::count(calls.begin(), calls.end(), "CreateBanner");
    };

    Ads().ShowBannerAd(BannerPosition::TopCenter, 320, 50);
    Ads().ShowBannerAd(BannerPosition::TopCenter, 320, 50);
    ASSERT_TRUE(StepUntil([&] { return creates() == 1; }));
    // Hidden while the first load is still pending, which the 0.3 second script delay makes
    // possible. That load then fails, so the retry happens with the banner not wanted.
    Ads().HideBannerAd();
    ASSERT_TRUE(StepUntilEvent("BannerFailed"));
    const double failedAt = TimeOf(IndexOf("BannerFailed"));
    ASSERT_TRUE(StepUntilEvent("BannerLoaded"));

    EXPECT_EQ(creates(), 2) << "the second show asked nothing; the failure retried though hidden";
    // The search begins one past the failure, since the first BannerRequested lies before it and
    // would give a negative wait.
    EXPECT_NEAR(
        TimeOf(IndexOf("BannerRequested", 1 + static_cast<std::size_t>(IndexOf("BannerFailed")))) - failedAt,
        2.0, 0.05);
    const int loaded = IndexOf("BannerLoaded");
    EXPECT_EQ(events[static_cast<std::size_t>(loaded - 1)], "BannerVisible:False")
        << "loaded while not wanted: shown to the SDK, reported hidden";
    const auto calls = MediationCalls();
    EXPECT_EQ(calls.back(), "ShowBanner");
}

TEST_F(MAXAdProviderAdapterTest, PaidImpressionsLeaveTheirBucketsInTheStoredRecord) {
    ScriptMediation(R"({"adUnits": [
        {"adUnitId": "quendle-banner", "network": "", "revenue": 0.000625},
        {"adUnitId": "quendle-interstitial", "network": "NetworkI", "revenue": 0.0125},
        {"adUnitId": "quendle-rewarded", "network": "NetworkR", "revenue": 0.0175}]})");
    SetGlobalConfig(true, false);
    StartFramework();
    ASSERT_TRUE(StepUntilEvent("RewardedLoaded"));
    ASSERT_TRUE(StepUntilEvent("InterstitialLoaded"));

    Ads().ShowBannerAd(BannerPosition::BottomCenter, 320, 50);
    ASSERT_TRUE(StepUntilEvent("BannerImpression"));
    ASSERT_TRUE(Ads().ShowInterstitialAd());
    ASSERT_TRUE(StepUntilEvent("InterstitialDismissed"));
    Ads().ShowRewardedAd("shop");
    ASSERT_TRUE(StepUntilEvent("RewardedDismissed"));
    // Gives main-thread work still queued after the last dismissal a chance to reach the record
    // before it is saved.
    engine.Step();
    engine.Step();

    struct Row {
        AdType type;
        std::string network;
        int bucket;
    };
    const AdvertisementData stored = StoredRecord();
    // The expected buckets do not rise with revenue: 0.000625 gives 50, 0.0125 gives 10 and 0.0175
    // gives 20. A bucket therefore can't be compared across rows as if it were the price.
    for (const Row& row :
         {Row{AdType::BannerAd, "undefined", 50}, Row{AdType::InterstitialAd, "NetworkI", 10},
          Row{AdType::RewardedAd, "NetworkR", 20}}) {
        SCOPED_TRACE(std::string(ToString(row.type)));
        EXPECT_EQ(stored.GetLastNetwork(row.type), row.network);
        EXPECT_EQ(stored.GetLastApproxPrice(row.type), row.bucket);
        EXPECT_EQ(stored.GetAdImpressionCount(row.type), 1);
        EXPECT_EQ(stored.GetPriorty(row.type), -1);
    }
    EXPECT_EQ(impressionData, 3);
    EXPECT_GE(IndexOf("BannerImpression:undefined,,0.000625,quendle-banner,-1"), 0);

    NorvoGameManager::Instance()->GameEventManager()->DispatchGameEvent(GameEventType::OnSessionStart);
    engine.Step();
    engine.Step();
    EXPECT_EQ(StoredRecord().GetAdImpressionCount(AdType::RewardedAd), 0)
        << "a session start resets the counts";
}

TEST_F(MAXAdProviderAdapterTest, AFreshInstallsRequestCarriesTheDefaultKeywords) {
    SetGlobalConfig(true, false);
    StartFramework();
    ASSERT_TRUE(StepUntilEvent("RewardedRequested"));
    EXPECT_EQ(
        events[static_cast<std::size_t>(IndexOf("RewardedRequested"))],
        "RewardedRequested:quendle-rewarded,start_priority_rewarded:default,last_network_rewarded:default,"
        "approx_last_price_rewarded:default,app_version:" +
            device::ApplicationVersion() +
            ",sdk_version:2.0.1,seen_too_many_ads_rewarded:False,last_request_status_rewarded:True,"
            "ctr:default,idfa:False");
}

TEST_F(MAXAdProviderAdapterTest, MoreImpressionsThanADeclaredTooManyCountMarkTheNextRequest) {
    const auto path = folder / "assets" / "config" / "ABTestingSettings.json";
    std::string text = ValueOr(engine::Files::ReadAllText(path), std::string());
    const std::string list = "\"_defaultIntVariants\": [";
    // Checked before the replace, which would throw on npos. The inserted entry ends in a comma,
    // so the list must already hold at least one variant to stay valid JSON.
    ASSERT_NE(text.find(list), std::string::npos);
    text.replace(
        text.find(list), list.size(),
        list + "{\"_variantID\": 90, \"_variantKey\": \"tooManyAdCountRewardedAd\", \"_defaultValue\": 0},");
    ASSERT_TRUE(engine::Files::WriteAllText(path, text));
    SetGlobalConfig(true, true);
    StartFramework();
    ASSERT_TRUE(StepUntilEvent("RewardedLoaded"));
    EXPECT_NE(events[static_cast<std::size_t>(IndexOf("RewardedRequested"))].find(
                  "seen_too_many_ads_rewarded:False"),
              std::string::npos);
    const std::size_t from = events.size();

    Ads().ShowRewardedAd("shop");
    ASSERT_TRUE(StepUntilEvent("RewardedRequested", from));

    // The limit is 0 and must be exceeded: the first request saw 0 impressions and said False,
    // this one follows 1 impression and says True.
    EXPECT_NE(events[static_cast<std::size_t>(IndexOf("RewardedRequested", from))].find(
                  "seen_too_many_ads_rewarded:True,last_request_status_rewarded:True"),
              std::string::npos);
}

TEST_F(MAXAdProviderAdapterTest, WithAdsOffLoadsGoOnAndOnlyImpressionDataIsDelivered) {
    SetGlobalConfig(false, false);
    StartFramework();
    ASSERT_TRUE(StepUntil([&] { return Adapter().RewardedAdReadyToShow(); }));

    // Called on the adapter directly, not through the manager. With no events delivered, progress
    // has to be followed through the impression counter and the SDK calls; the second
    // LoadRewardedAd is the reload after the show.
    Adapter().ShowRewardedAd("shop");
    ASSERT_TRUE(StepUntil([&] { return impressionData == 1; }));
    ASSERT_TRUE(StepUntil([&] {
        const auto calls = MediationCalls();
        return std::count(calls.begin(), calls.end(), "LoadRewardedAd") == 2;
    }));
    EXPECT_TRUE(events.empty());
    const auto calls = MediationCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "LoadInterstitial"), calls.end());
}

TEST_F(MAXAdProviderAdapterTest, TheStandInsRecordNamesTheKeyOnlyAsSet) {
    SetGlobalConfig(true, false);
    StartFramework();
    const std::string record =
        ValueOr(engine::Files::ReadAllText(folder / "data" / "device" / "ad_mediation.jsonl"), std::string());
    // Also guards the next check: an unreadable record would contain no key either, but it fails
    // here first.
    EXPECT_NE(record.find("\"keySet\":true"), std::string::npos);
    EXPECT_EQ(record.find("quendle-dev-ad-mediation-key"), std::string::npos);
    EXPECT_FALSE(log.Contains("quendle-dev-ad-mediation-key"));
}

TEST_F(MAXAdProviderAdapterTest, ASuccessfulConsentAnswerDecidesTheApplicability) {
    EXPECT_EQ(ConsentAfter(true, true), ConsentApplicability::True);
}

TEST_F(MAXAdProviderAdapterTest, ASuccessfulAnswerThatConsentIsNotNeededIsKept) {
    EXPECT_EQ(ConsentAfter(true, false), ConsentApplicability::False);
}

TEST_F(MAXAdProviderAdapterTest, AFailedConsentAnswerLeavesItUnknown) {
    EXPECT_EQ(ConsentAfter(false, true), ConsentApplicability::Unknown);
    EXPECT_GE(LineOf("Consent applicability request resulted with status:FailedUnknown"), 0);
}

}  // namespace
}  // namespace norvo

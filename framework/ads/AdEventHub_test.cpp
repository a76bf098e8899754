/*
 * Drives a hub through its public subscribe, unsubscribe and raise calls and checks which
 * listeners ran, in what order, and what was logged. The fixture replaces the switch with an
 * atomic flag that a test can flip, and Note builds listeners that write their arguments to the
 * shared calls list. The cases cover repeated and absent subscriptions, separate event lists, the
 * switched-off state, throwing listeners and subscribing during delivery.
 */
#include "framework/ads/AdEventHub.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/LogCapture.h"

namespace norvo {
namespace {

class AdEventHubTest : public ::testing::Test {
protected:
    AdEventHubTest() {
        // The hub's default switch reads off without a host, which would refuse the subscriptions
        // below, so the fixture supplies its own.
        hub.SetSwitch([this] { return enabled.load(); });
    }

    // The name is copied into the listener, so one list records who was called and with what:
    // Note("a") raised with shop and unit adds a:shop:unit.
    OnRewardedAdRewarded Note(std::string name) {
        return [this, name](const std::string& context, const std::string& unit) {
            calls.push_back(name + ":" + context + ":" + unit);
        };
    }

    engine::LogCapture log;
    std::atomic<bool> enabled{true};
    AdEventHub hub;
    std::vector<std::string> calls;
};

TEST_F(AdEventHubTest, SubscribeUnsubscribeAndDeliverFollowTheSubscriptions) {
    struct Case {
        const char* name;
        int subscriptions;
        int removals;
        bool removeAbsent;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"no listener", 0, 0, false, {}},
        {"one listener", 1, 0, false, {"a:shop:unit"}},
        {"twice subscribed, removed once", 2, 1, false, {"a:shop:unit"}},
        {"twice subscribed, removed twice", 2, 2, false, {}},
        {"an absent removal changes nothing", 1, 0, true, {"a:shop:unit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        std::vector<engine::EventToken> tokens;
        for (int i = 0; i < c.subscriptions; ++i) {
            tokens.push_back(hub.SubscribeRewardedAdRewarded(Note("a")));
        }
        for (int i = 0; i < c.removals; ++i) {
            EXPECT_TRUE(hub.UnsubscribeRewardedAdRewarded(tokens[static_cast<std::size_t>(i)]));
        }
        if (c.removeAbsent) {
            // A newly issued token belongs to no subscription, so the removal reports false.
            EXPECT_FALSE(hub.UnsubscribeRewardedAdRewarded(engine::EventToken::Next()));
        }
        hub.CallbackRewardedAdRewarded("shop", "unit");
        EXPECT_EQ(calls, c.expected);
        // The hub is shared by the cases, so listeners left over here would add extra calls to the
        // next one. Removal starts at c.removals because the tokens before it are already gone.
        for (std::size_t i = static_cast<std::size_t>(c.removals); i < tokens.size(); ++i) {
            hub.UnsubscribeRewardedAdRewarded(tokens[i]);
        }
    }
}

TEST_F(AdEventHubTest, EachEventReachesOnlyItsOwnListsInSubscriptionOrder) {
    hub.SubscribeInterstitialAdDismissed(Note("first"));
    hub.SubscribeInterstitialAdDismissed(Note("second"));
    hub.SubscribeInterstitialAdFinished(Note("finished"));
    std::vector<std::string> banner;
    hub.SubscribeBannerImpression([&](const std::string& network, const std::string& placement,
                                      double revenue, const std::string& unit, int priority) {
        banner.push_back(network + ":" + placement + ":" + std::to_string(revenue) + ":" + unit + ":" +
                         std::to_string(priority));
    });

    // Raises only one of the two interstitial events, so an entry from "finished" would show that
    // the lists mix.
    hub.CallbackInterstitialAdDismissed("Default", "int");
    hub.CallbackBannerAdImpression("NetworkA", "", 0.5, "banner", -1);

    EXPECT_EQ(calls, (std::vector<std::string>{"first:Default:int", "second:Default:int"}));
    // std::to_string prints a double with six decimals, so 0.5 becomes 0.500000; the empty
    // placement leaves two colons side by side.
    EXPECT_EQ(banner, std::vector<std::string>{"NetworkA::0.500000:banner:-1"});
}

TEST_F(AdEventHubTest, SwitchedOffTheFamiliesAndTheProviderChannelWarnAndDoNothing) {
    const auto kept = hub.SubscribeRewardedAdFinished(Note("kept"));
    int providerCalls = 0;
    hub.SubscribeAdProviderEvent(AdProviderEventType::OnAdjustUserIDReadyToSet,
                                 [&](const std::vector<std::string>&) { ++providerCalls; });
    int impressions = 0;
    hub.SubscribeImpressionDataEvent([&](AdImpressionData data) {
        EXPECT_EQ(data.Currency, "USD");
        ++impressions;
    });
    enabled = false;

    EXPECT_FALSE(hub.SubscribeRewardedAdFinished(Note("refused")).IsValid());
    EXPECT_FALSE(hub.UnsubscribeRewardedAdFinished(kept));
    hub.CallbackRewardedAdFinished("shop", "unit");
    hub.DispatchAdProviderEvent(AdProviderEventType::OnAdjustUserIDReadyToSet, {"device"});
    AdImpressionData data;
    data.Currency = "USD";
    hub.DispatchImpressionDataEvent(data);

    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(providerCalls, 0);
    EXPECT_EQ(impressions, 1) << "impression data is not switched off";
    // The subscribe, the unsubscribe and the raise each log one warning, hence three; the provider
    // dispatch logs its own text.
    EXPECT_EQ(
        log.Count("[AD MANAGEMENT] Ad Management Disabled, ad manager events are disabled at the moment."),
        3);
    EXPECT_EQ(
        log.Count("[AD MANAGEMENT] Ad Management Disabled, ad provider events are disabled at the moment."),
        1);

    enabled = true;
    hub.CallbackRewardedAdFinished("shop", "unit");
    EXPECT_EQ(calls, std::vector<std::string>{"kept:shop:unit"}) << "the refused removal kept the listener";
    hub.DispatchAdProviderEvent(AdProviderEventType::OnAdjustUserIDReadyToSet, {"device"});
    EXPECT_EQ(providerCalls, 1);
}

TEST_F(AdEventHubTest, AThrowingListenerIsLoggedAndTheLaterOnesStillGetTheEvent) {
    // The first listener takes the std::exception branch of Guard, whose text is logged, and the
    // second throws an int, which reaches the catch-all branch.
    hub.SubscribeRewardedAdRewarded(
        [](const std::string&, const std::string&) { throw std::runtime_error("listener broke"); });
    hub.SubscribeRewardedAdRewarded([](const std::string&, const std::string&) { throw 42; });
    hub.SubscribeRewardedAdRewarded(Note("later"));

    hub.CallbackRewardedAdRewarded("shop", "unit");

    EXPECT_EQ(calls, std::vector<std::string>{"later:shop:unit"});
    EXPECT_TRUE(log.Contains("A listener of RewardedAdRewarded failed (listener broke)"));
    EXPECT_TRUE(log.Contains("A listener of RewardedAdRewarded failed (an unknown exception)"));
}

TEST_F(AdEventHubTest, SubscribingOnOneThreadWhileAnotherDeliversIsSafe) {
    std::atomic<int> delivered{0};
    std::atomic<bool> done{false};
    std::thread raiser([&] {
        while (!done) {
            hub.CallbackRewardedAdLoaded("unit");
        }
    });
    std::vector<engine::EventToken> tokens;
    for (int i = 0; i < 2000; ++i) {
        tokens.push_back(hub.SubscribeRewardedAdLoaded([&](const std::string&) { ++delivered; }));
        if (i % 2 == 1) {
            // At each odd i the listener added just before is removed: 1000 of the 2000 go and the
            // odd-numbered ones stay.
            hub.UnsubscribeRewardedAdLoaded(tokens[static_cast<std::size_t>(i - 1)]);
        }
    }
    done = true;
    raiser.join();
    // Reset only after the join, so that the count comes from the single delivery below and not
    // from the raiser.
    delivered = 0;
    hub.CallbackRewardedAdLoaded("unit");
    EXPECT_EQ(delivered, 1000);
}

}  // namespace
}  // namespace norvo

#include "game/purchases/StoreSubscriptionController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/store/LocalPlatformStore.h"
#include "engine/files/Files.h"
#include "game/purchases/PurchasesFixture.h"

namespace quendle {
namespace {

using testing::Listed;
using testing::UserId;
using Controller = StoreSubscriptionController;

class StoreSubscriptionControllerTest : public testing::PurchasesFixture {
protected:
    void Count() {
        memberships->SubscriptionStarted.Add([this] { events.push_back("started"); });
        memberships->SubscriptionEnded.Add([this] { events.push_back("ended"); });
    }
    // The store keeps a confirmed purchase of the weekly pack from an earlier run.
    static void OwnWeeklyPack() {
        device::StoreLedger ledger;
        ledger.owned.push_back({"quendle.subscriptionweekly1", 2, "GPA.7", R"({"Payload":"{}"})"});
        ASSERT_TRUE(engine::Files::WriteAllText(device::LocalPlatformStore::LedgerFile(), ledger.ToText()));
    }
    void ScriptReply(const std::string& path, int code) {
        server.Script(path, Signed(R"({"salt":"3","serverReturnCode":)" + std::to_string(code) +
                                       R"(,"serverTimestamp":1})",
                                   UserId));
    }

    std::vector<std::string> events;
};

TEST_F(StoreSubscriptionControllerTest, TheTypeMappingsCoverThePacksAndFallBackAsTheyShould) {
    EXPECT_EQ(Controller::GetProductTypeFromSubscriptionType(SubscriptionTypes::None),
              ProductTypes::SubscriptionPackWeekly1);
    EXPECT_EQ(Controller::GetProductTypeFromSubscriptionType(SubscriptionTypes::SubscriptionMonthlyCheap),
              ProductTypes::SubscriptionPackMonthly1);
    EXPECT_EQ(Controller::GetProductTypeFromSubscriptionType(SubscriptionTypes::SubscriptionYearlyExpensive),
              ProductTypes::SubscriptionPackYearly2);
    EXPECT_EQ(Controller::GetSubscriptionTypeFromProductType(static_cast<ProductTypes>(149)),
              SubscriptionTypes::None);
    EXPECT_EQ(Controller::GetSubscriptionTypeFromProductType(static_cast<ProductTypes>(156)),
              SubscriptionTypes::None);
    EXPECT_EQ(Controller::GetSubscriptionTypeFromProductType(ProductTypes::SubscriptionPackWeekly2),
              SubscriptionTypes::SubscriptionWeeklyExpensive);
}

TEST_F(StoreSubscriptionControllerTest, AGrantedPackTakesTheStoresEndOrOnlyItsTypeWithoutIt) {
    Launch();
    Count();
    SignIn();
    Answer(0);
    purchases->BuyProduct(ProductTypes::SubscriptionPackWeekly1);
    ASSERT_TRUE(FramesUntil([&] { return !successes.empty(); }));
    EXPECT_EQ(user->GetSubscriptionType(), SubscriptionTypes::SubscriptionWeeklyCheap);
    EXPECT_EQ(user->GetSubscriptionEndTimestamp(), 1800000000);
    EXPECT_TRUE(user->IsAdsRemovedSubscription());
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    EXPECT_EQ(Requests(), 1U);
    EXPECT_TRUE(log.Contains("[SubscriptionController] -> Subscription End Time -> "));

    // The store holds nothing of this pack: only the type is set.
    memberships->StartSubscription(ProductTypes::SubscriptionPackYearly2);
    EXPECT_EQ(user->GetSubscriptionType(), SubscriptionTypes::SubscriptionYearlyExpensive);
    EXPECT_EQ(user->GetSubscriptionEndTimestamp(), 1800000000);
    EXPECT_EQ(events, std::vector<std::string>{"started"});
}

TEST_F(StoreSubscriptionControllerTest, TheNextStartKeepsOrEndsTheMembershipByTheStoresAnswer) {
    struct Case {
        const char* name;
        bool receipt;
        int subscribed;
        int expired;
        bool kept;
    };
    for (const Case& c :
         {Case{"subscribed, not expired", true, 0, 1, true},
          Case{"subscribed, expiry unsupported", true, 0, 2, true},
          Case{"subscribed and expired", true, 0, 0, false}, Case{"not subscribed", true, 1, 1, false},
          Case{"subscribed unsupported", true, 2, 1, false}, Case{"no receipt", false, 0, 1, false}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        std::filesystem::remove(device::LocalPlatformStore::LedgerFile());
        if (c.receipt) {
            OwnWeeklyPack();
        }
        StoreProfile([](User& profile) {
            profile.SubscriptionType = SubscriptionTypes::SubscriptionWeeklyCheap;
            profile.IsAdsRemovedSubscription = true;
        });
        device::StoreSettings settings = Listed();
        settings.memberships = {{"quendle.subscriptionweekly1", c.subscribed, c.expired, 1, 1800000000}};
        Launch(settings);
        EXPECT_EQ(user->GetSubscriptionType() != SubscriptionTypes::None, c.kept);
        EXPECT_EQ(user->IsAdsRemovedSubscription(), c.kept);
        EXPECT_EQ(log.Count(c.kept ? "Subscription Continuing -> 1!" : "Subscription Ending -> 1!"), 1);
        ShutDown();
        log.Clear();
    }
}

TEST_F(StoreSubscriptionControllerTest, ARunWithoutAStoreNeitherChecksNorEndsTheMembership) {
    StoreProfile(
        [](User& profile) { profile.SubscriptionType = SubscriptionTypes::SubscriptionMonthlyCheap; });
    device::StoreSettings failing = Listed();
    failing.initialize.failFirst = 1;
    Launch(failing);
    EXPECT_EQ(user->GetSubscriptionType(), SubscriptionTypes::SubscriptionMonthlyCheap);
}

TEST_F(StoreSubscriptionControllerTest, TheRewardIsClaimableOncePerUtcDay) {
    // The fixture's clock stands at 11:30 UTC.
    const int now = static_cast<int>(StartUtcMs / 1000);
    const int today = now - now % 86400;
    struct Case {
        int type;
        int lastClaim;
        bool claimable;
    };
    Launch();
    for (const Case& c : {Case{1, 0, true}, Case{1, today - 60, true}, Case{1, today, false},
                          Case{1, now, false}, Case{0, 0, false}}) {
        user->SetSubscriptionType(static_cast<SubscriptionTypes>(c.type));
        user->SetSubscriptionRewardsClaimTimestamp(c.lastClaim);
        EXPECT_EQ(memberships->CheckShowSubscriptionRewardPopupRequirements(), c.claimable)
            << c.type << " " << c.lastClaim;
    }
    // Claimed at 23:59 UTC: claimable again a minute later, after midnight.
    user->SetSubscriptionType(SubscriptionTypes::SubscriptionWeeklyCheap);
    clock.Set({static_cast<std::int64_t>(today + 86400 - 30) * 1000});
    user->SetSubscriptionRewardsClaimTimestamp(today + 86400 - 60);
    EXPECT_FALSE(memberships->CheckShowSubscriptionRewardPopupRequirements());
    clock.Advance(std::chrono::minutes(1));
    EXPECT_TRUE(memberships->CheckShowSubscriptionRewardPopupRequirements());
}

TEST_F(StoreSubscriptionControllerTest,
       TheBasicOfferShowsOncePerUtcDayNeverInTheFirstSessionAndOnlyInGroupOne) {
    const int now = static_cast<int>(StartUtcMs / 1000);
    const int today = now - now % 86400;
    struct Case {
        const char* name;
        int sessionsBefore;
        int group;
        int type;
        int lastShown;
        bool shows;
    };
    for (const Case& c :
         {Case{"never shown", 3, 1, 0, 0, true}, Case{"shown yesterday", 3, 1, 0, today - 1, true},
          Case{"shown today", 3, 1, 0, today, false}, Case{"first session", 0, 1, 0, 0, false},
          Case{"group 0", 3, 0, 0, 0, false}, Case{"a member", 3, 1, 2, 0, false}}) {
        SCOPED_TRACE(c.name);
        StoreProfile([&](User& profile) {
            profile.SessionCount = c.sessionsBefore;
            profile.SubscriptionPopupABStatus = c.group;
        });
        Launch();
        // Set after the store's start, which ends a membership it holds no receipt of.
        user->SetSubscriptionType(static_cast<SubscriptionTypes>(c.type));
        store->SetInt(Controller::LastShowBasicOfferKey, c.lastShown);
        EXPECT_EQ(memberships->CheckShowSubscriptionBasicOfferPopupRequirements(), c.shows);
        ShutDown();
    }
}

TEST_F(StoreSubscriptionControllerTest, VerifyAndClaimAnswerByTheBackendsCode) {
    Launch();
    SignIn();
    user->SetSubscriptionType(SubscriptionTypes::SubscriptionWeeklyCheap);
    struct Case {
        const char* path;
        int code;
        bool answer;
        bool stamped;
    };
    for (const Case& c : {Case{"/app/verifySubscriptionRewards", 0, true, false},
                          Case{"/app/verifySubscriptionRewards", 5, false, true},
                          Case{"/app/verifySubscriptionRewards", 7, false, false},
                          Case{"/app/claimSubscriptionRewards", 0, true, true},
                          Case{"/app/claimSubscriptionRewards", 5, false, false}}) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.code));
        user->SetSubscriptionRewardsClaimTimestamp(0);
        ScriptReply(c.path, c.code);
        std::vector<bool> answers;
        const auto callback = [&](bool ok) { answers.push_back(ok); };
        if (std::string(c.path) == "/app/verifySubscriptionRewards") {
            memberships->VerifySubscriptionRewardsOnServer(callback);
        } else {
            memberships->ClaimSubscriptionRewardsOnServer(callback);
        }
        ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
        Frames(3);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        EXPECT_EQ(user->GetSubscriptionRewardsClaimTimestamp(),
                  c.stamped ? time->GetClientUTCTimestamp() : 0);
    }
    // A reply with a hash that does not match is no answer at all: -10, false, nothing stored.
    server.Script("/app/verifySubscriptionRewards",
                  Signed(R"({"salt":"3","serverReturnCode":5,"serverTimestamp":1})", "someone-else"));
    std::vector<bool> answers;
    memberships->VerifySubscriptionRewardsOnServer([&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(user->GetSubscriptionRewardsClaimTimestamp(), 0);
    EXPECT_TRUE(log.Contains("OnVerifySubscriptionRewardsRequestFinished Code -> -10"));
}

}  // namespace
}  // namespace quendle

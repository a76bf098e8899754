#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/RecordJson.h"
#include "engine/log/LogCapture.h"
#include "engine/main_thread/MainThread.h"
#include "framework/content/ContentItemDetails.h"
#include "framework/content/ContentItemUtility.h"
#include "framework/core/AccountData.h"
#include "framework/core/AdvertisementData.h"
#include "framework/core/CurrencyData.h"
#include "framework/core/InventoryData.h"
#include "framework/core/PlayerData.h"
#include "framework/core/StoredRecord.h"
#include "framework/core/TrackingData.h"
#include "framework/data/DataFixture.h"
#include "framework/economy_ui/GameModManager.h"

namespace norvo {
namespace {

using AdType = AdvertisementData::AdType;
constexpr auto Rewarded = AdType::RewardedAd;
constexpr auto Interstitial = AdType::InterstitialAd;
constexpr auto Banner = AdType::BannerAd;

// The expected values fit steps of 5 thousandths for rewarded and interstitial ads and 25
// hundred-thousandths for banners. An interstitial at 0.0125 is 2.5 steps, which rounds to the
// even 2 and gives 10; at 0.0075 it is 1.5 steps, which also rounds to 2. A banner at 0.000625 is
// 2.5 steps and gives 50.
TEST(AdvertisementData, PriceBucketsRoundHalvesToEvenAndNeverGoBelowZero) {
    struct Case {
        AdType type;
        double revenue;
        int bucket;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero of either sign gives -1, the mark for no price, while negative and NaN revenue give
    // bucket 0. A huge revenue stops at the largest multiple of 25 that an int holds, 2147483625.
    for (const Case& c :
         {Case{Banner, 0.0005, 50}, Case{Interstitial, 0.012, 10}, Case{Interstitial, 0.0075, 10},
          Case{Interstitial, 0.0125, 10}, Case{Rewarded, 0.0175, 20}, Case{Banner, 0.000375, 50},
          Case{Banner, 0.000625, 50}, Case{Rewarded, 0.0, -1}, Case{Banner, -0.0, -1},
          Case{Interstitial, -0.5, 0}, Case{Interstitial, 0.001, 0}, Case{Rewarded, nan, 0},
          Case{Banner, 1e300, std::numeric_limits<int>::max() / 25 * 25}}) {
        SCOPED_TRACE(std::to_string(c.revenue));
        EXPECT_EQ(AdvertisementData::PriceBucket(c.type, c.revenue), c.bucket);
    }
}

TEST(AdvertisementData, TheDefaultRecordAnswersTheDefaultsForEveryTypeWithItsLogLines) {
    engine::LogCapture log;
    const AdvertisementData ad;
    // For priority and price -1 means not set, and for the network the empty string does. The
    // request status starts as true, so a type that was never requested does not read as failed.
    for (AdType type : {Rewarded, Interstitial, Banner}) {
        EXPECT_EQ(ad.GetPriorty(type), -1);
        EXPECT_FALSE(ad.HasPriority(type));
        EXPECT_EQ(ad.GetLastNetwork(type), "");
        EXPECT_FALSE(ad.HasLastNetwork(type));
        EXPECT_EQ(ad.GetLastApproxPrice(type), -1);
        EXPECT_FALSE(ad.HasLastApproxPrice(type));
        EXPECT_EQ(ad.GetAdImpressionCount(type), 0);
        EXPECT_TRUE(ad.GetLastAdRequestStatus(type));
    }
    EXPECT_TRUE(log.Contains("[AD_DATA] Start Prio GET:BannerAd:-1"));
    EXPECT_TRUE(log.Contains("[AD_DATA] Last Request Status GET:RewardedAd:True"));
    EXPECT_EQ(
        engine::RecordJson::ToText(ad),
        R"({"rewardedPriority":-1,"interstitialPriority":-1,"bannerPriority":-1,"lastRewardedNetwork":"",)"
        R"("lastInterstitialNetwork":"","lastBannerNetwork":"","lastRewardedPrice":-1,)"
        R"("lastInterstitialPrice":-1,"lastBannerPrice":-1,"rewardedImpressionCount":0,)"
        R"("interstitialImpressionCount":0,"bannerImpressionCount":0,"lastRewardedRequestStatus":true,)"
        R"("lastInterstitialRequestStatus":true,"lastBannerRequestStatus":true})");
}

TEST(AdvertisementData, SettersStoreTheirValuesWithTheirLines) {
    engine::LogCapture log;
    AdvertisementData ad;
    ad.SetPriority(Rewarded, 2);
    ad.SetPriority(Banner, std::nullopt);
    // Revenue 0.0 is stored as bucket -1, so the record afterwards still reports that it has no
    // price.
    ad.SetLastApproxPrice(Interstitial, 0.0);
    ad.SetLastApproxPrice(Banner, 0.0005);
    ad.IncrementAdImpressionCount(Rewarded);
    ad.SetLastAdRequestStatus(Banner, false);
    EXPECT_TRUE(ad.HasPriority(Rewarded));
    EXPECT_EQ(ad.GetPriorty(Banner), -1);
    EXPECT_FALSE(ad.HasLastApproxPrice(Interstitial));
    EXPECT_EQ(ad.GetLastApproxPrice(Banner), 50);
    EXPECT_EQ(ad.GetAdImpressionCount(Rewarded), 1);
    EXPECT_FALSE(ad.GetLastAdRequestStatus(Banner));
    EXPECT_TRUE(log.Contains("[AD_DATA] Start Prio SET:RewardedAd:2"));
    EXPECT_TRUE(log.Contains("[AD_DATA] Start Prio SET:BannerAd: has no value"));
    EXPECT_TRUE(log.Contains("[AD_DATA] Approx Price SET:BannerAd:50"));
    // An increment reads the count through the logging getter before it writes, so one call leaves
    // a GET line with 0 and a SET line with 1.
    EXPECT_TRUE(log.Contains("[AD_DATA] Impression Count GET:RewardedAd:0"));
    EXPECT_TRUE(log.Contains("[AD_DATA] Impression Count SET:RewardedAd:1"));
    EXPECT_TRUE(log.Contains("[AD_DATA] Last Request Status SET:BannerAd:False"));
}

TEST(AdvertisementDataDeathTest, ASetterOffTheMainThreadStopsATestBuild) {
#ifdef NDEBUG
    // With NDEBUG the assertion does not exist, the setter would return normally and the death
    // check would fail.
    GTEST_SKIP() << "assertions are compiled out";
#endif
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The threadsafe style runs the statement in a freshly started process. The main thread is
    // therefore marked inside the statement, and the setter is then called from a second thread to
    // trip the assertion.
    EXPECT_DEATH(
        {
            engine::MainThread::Mark();
            AdvertisementData ad;
            std::thread([&] { ad.SetLastAdRequestStatus(Rewarded, false); }).join();
        },
        "main thread only");
}

TEST(AdvertisementData, AnUnknownAdTypeChangesNothingLogsNothingAndReadsAsTheFallbacks) {
    // A value outside the three enumerators, as a bad cast would produce; no setter may let it
    // fall through to one of the real types.
    const auto unknown = static_cast<AdType>(7);
    AdvertisementData ad;
    const std::string before = engine::RecordJson::ToText(ad);
    engine::LogCapture log;
    ad.SetPriority(unknown, 4);
    ad.SetLastNetwork(unknown, "Network");
    ad.SetLastApproxPrice(unknown, 0.5);
    ad.SetAdImpressionCount(unknown, 3);
    ad.IncrementAdImpressionCount(unknown);
    ad.SetLastAdRequestStatus(unknown, false);
    EXPECT_EQ(ad.GetPriorty(unknown), -1);
    EXPECT_FALSE(ad.HasPriority(unknown));
    EXPECT_EQ(ad.GetLastNetwork(unknown), "");
    EXPECT_FALSE(ad.HasLastNetwork(unknown));
    // The price falls back to 0 and not to -1, so HasLastApproxPrice answers true here, unlike for
    // a known type without a price.
    EXPECT_EQ(ad.GetLastApproxPrice(unknown), 0);
    EXPECT_TRUE(ad.HasLastApproxPrice(unknown));
    EXPECT_EQ(ad.GetAdImpressionCount(unknown), 0);
    EXPECT_TRUE(ad.GetLastAdRequestStatus(unknown));
    testing::TestMachineLearning ml;
    EXPECT_FALSE(AdvertisementData::HasCTR(unknown, ml));
    EXPECT_EQ(AdvertisementData::GetCTR(unknown, ml), 0.0f);
    EXPECT_EQ(engine::RecordJson::ToText(ad), before);
    EXPECT_TRUE(log.Lines().empty());
}

// The ratio of clicked to seen ads is lowered to a bucket: 3 of 100 is 0.03 and gives 0.02, while
// 1 of 100 lies under the lowest bucket and gives 0. The top is 0.5, so 1 of 1 gives 0.5 too. With
// nothing seen there is no ratio, and the answer is 0 instead of a division by zero.
TEST(AdvertisementData, ClickThroughBucketsComeFromThePlayerModellingAdRecords) {
    struct Case {
        int seen;
        int clicked;
        float bucket;
    };
    for (const Case& c : {Case{100, 3, 0.02f}, Case{100, 50, 0.5f}, Case{1, 1, 0.5f}, Case{0, 0, 0.0f},
                          Case{100, 10, 0.1f}, Case{20, 1, 0.05f}, Case{100, 1, 0.0f}, Case{10, 4, 0.4f}}) {
        SCOPED_TRACE(std::to_string(c.clicked) + " of " + std::to_string(c.seen));
        testing::TestMachineLearning ml;
        for (int i = 0; i < c.seen; ++i) {
            const auto entry = [&](std::int64_t triggeredAt, std::int64_t loadedAt) {
                auto made = std::make_shared<testing::TestEntry>();
                made->ad._triggeredAt = triggeredAt;
                made->ad._loadSuccessAt = loadedAt;
                // The first c.clicked entries are the clicked ones, so the loop yields exactly
                // that many clicks among c.seen ads.
                made->ad._clicked = i < c.clicked;
                return made;
            };
            // A rewarded ad counts as seen once triggered, even though this entry has no load
            // time.
            ml.rewarded.AddEntry(entry(1000, -1));
            // A banner counts as seen once loaded, not once triggered.
            ml.banner.AddEntry(entry(1000, 1000));
            // These entries exist, and some are clicked, but none was triggered or loaded, so the
            // interstitial ratio stays absent.
            ml.interstitial.AddEntry(entry(-1, -1));
        }
        EXPECT_EQ(AdvertisementData::HasCTR(Rewarded, ml), c.seen > 0);
        EXPECT_FLOAT_EQ(AdvertisementData::GetCTR(Rewarded, ml), c.bucket);
        EXPECT_FLOAT_EQ(AdvertisementData::GetCTR(Banner, ml), c.bucket);
        EXPECT_FALSE(AdvertisementData::HasCTR(Interstitial, ml));
        EXPECT_EQ(AdvertisementData::GetCTR(Interstitial, ml), 0.0f);
    }
}

TEST(CurrencyData, AnUnknownIdIsAppendedSoTheNextSaveStoresIt) {
    CurrencyData currency = CurrencyData::DefaultRecord();
    currency.AddCurrency(1, -5);
    // The lookup itself adds an entry with amount 0 and returns a reference into the list, which
    // is why the assignment below reaches the stored text.
    EXPECT_EQ(currency.GetCurrencyByID(7).amount, 0);
    currency.GetCurrencyByID(7).amount = 30;
    // 30 plus the largest int would overflow, so the amount stays at 2147483647.
    currency.AddCurrency(7, std::numeric_limits<int>::max());
    EXPECT_EQ(engine::RecordJson::ToText(currency),
              R"({"currencies":[{"currencyID":1,"amount":-5},{"currencyID":7,"amount":2147483647}]})");
}

TEST(CurrencyData, AStoredListWithARepeatedIdKeepsTheFirstAndAShrunkListIsLookedUpAgain) {
    auto currency = engine::RecordJson::FromText<CurrencyData>(
        R"({"currencies":[{"currencyID":4,"amount":1},{"currencyID":4,"amount":9},{"currencyID":5,"amount":2}]})");
    ASSERT_TRUE(currency);
    EXPECT_EQ(currency->GetCurrencyByID(4).amount, 1);
    EXPECT_EQ(currency->GetCurrencyByID(5).amount, 2);
    *currency = CurrencyData({{5, 8}});
    // Id 5 has moved from the third place to the first. A position remembered from the earlier
    // lookup would now lie beyond the end of the list.
    EXPECT_EQ(currency->GetCurrencyByID(5).amount, 8);
    EXPECT_EQ(currency->Currencies().size(), 1u);
}

// Without a category the item gets no shop category detail at all, which is different from a
// category of 0.
ContentItemRef ContentItem(std::optional<int> category) {
    auto item = std::make_shared<NorvoContentItem>();
    if (category) {
        ContentItemUtility::AddDetail<ShopCategoryDetail>(*item).categoryId = *category;
    }
    return item;
}

// Answers lookups from a map the test fills, and gives null for an id without a content item.
class ContentItems final : public GameModManager {
public:
    std::map<int, ContentItemRef> items;
    ContentItemRef GetContentItemById(int id) const override {
        const auto it = items.find(id);
        return it != items.end() ? it->second : nullptr;
    }
};

TEST(InventoryData, LookupsAppendInactiveEntriesAndCategoryItemsFollowTheContentItems) {
    InventoryData inventory;
    inventory.AddItem(3, 2);
    // Activating an item that is not owned appends it with amount 0 instead of ignoring the call.
    inventory.SetItemActive(4, true);
    inventory.AddItem(5, 1);
    inventory.AddItem(6, 1);
    EXPECT_EQ(engine::RecordJson::ToText(inventory),
              R"({"inventory":[{"itemID":3,"amount":2,"category":"","active":false},)"
              R"({"itemID":4,"amount":0,"category":"","active":true},)"
              R"({"itemID":5,"amount":1,"category":"","active":false},)"
              R"({"itemID":6,"amount":1,"category":"","active":false}]})");

    ContentItems content;
    content.items.emplace(3, ContentItem(12));
    content.items.emplace(4, ContentItem(7));
    content.items.emplace(5, ContentItem(std::nullopt));
    content.items.emplace(6, ContentItem(12));
    std::vector<int> ids;
    // The category comes from the content items, as the entries' own category text is empty. Items
    // 3 and 6 match; 4 has another category and 5 has none.
    for (const InventoryEntry& entry : inventory.GetCategoryItems("12", content)) {
        ids.push_back(entry.itemID);
    }
    EXPECT_EQ(ids, (std::vector<int>{3, 6}));
    // Categories are compared as text, so a leading zero prevents the match although the number
    // would be equal.
    EXPECT_TRUE(inventory.GetCategoryItems("012", content).empty());
}

TEST(PlayerData, TheRatingMovesInHalfStepsAndStopsAtBothLimits) {
    struct Case {
        float start;
        bool increase;
        float once;
        float twice;
    };
    // The limits are 5 and 100. From 99.5 the first increase reaches 100 and the second changes
    // nothing; the rows starting at a limit show that the rating can still move away from it.
    for (const Case& c : {Case{99.5f, true, 100.0f, 100.0f}, Case{5.5f, false, 5.0f, 5.0f},
                          Case{5.0f, true, 5.5f, 6.0f}, Case{100.0f, false, 99.5f, 99.0f}}) {
        PlayerData player;
        player.mmr = c.start;
        c.increase ? player.IncreaseMMR() : player.ReduceMMR();
        EXPECT_EQ(player.mmr, c.once);
        c.increase ? player.IncreaseMMR() : player.ReduceMMR();
        EXPECT_EQ(player.mmr, c.twice);
    }
}

TEST(StoredRecord, AnInvalidTextIsNoRecordAndMissingMembersReadAsZero) {
    engine::LogCapture log;
    EXPECT_FALSE(ReadStoredRecord<PlayerData>("player_data", "{\"bestScore\":"));
    EXPECT_FALSE(ReadStoredRecord<PlayerData>("player_data", "null"));
    // Both the cut-off text and a JSON null are refused, each with one line that names the key.
    EXPECT_EQ(log.Count("\"player_data\""), 2);

    const auto player = ReadStoredRecord<PlayerData>("player_data", R"({"bestScore":9,"unknown":[1]})");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->bestScore, 9);
    // The default record has level 1 and sound on. A member missing from stored text reads as 0 or
    // false instead, so the defaults are not mixed into a partial record, and the unknown member
    // is ignored.
    EXPECT_EQ(player->currentLevel, 0);
    EXPECT_FALSE(player->isSoundOn);
    const auto account = ReadStoredRecord<PublicAccountData>("public_account_data", "{}");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->playerName, "");
}

TEST(TrackingData, TheStoredFieldsKeepTheirOrderAndTheSessionIdIsExact) {
    // This id is odd and larger than 2 to the power 53, so a parser that went through double would
    // return a neighbouring number.
    const auto tracking =
        ReadStoredRecord<TrackingData>("tracking_data", R"({"_sessionID":17983278004379999})");
    ASSERT_TRUE(tracking);
    EXPECT_EQ(tracking->SessionID(), 17'983'278'004'379'999);
    EXPECT_EQ(engine::RecordJson::ToText(TrackingData::DefaultRecord()),
              R"({"_sessionCountAllTime":0,"_interstitialCountForCurrentDay":0,)"
              R"("_interstitialCountForCurrentSession":0,"_sessionStartTime":-1,"_sessionEndTime":-1,)"
              R"("_lastFocusGainedTime":-1,"_lastFocusLostTime":-1,"_sessionLength":0,"_sessionID":0,)"
              R"("_lastActiveDay":0,"_lastInterstitialImpressionTime":0,"_visible":false,"_iapRevenue":0,)"
              R"("_clockOffset":0,"_lastSeenTime":0})");
    EXPECT_NE(engine::RecordJson::ToText(*tracking).find("\"_sessionID\":17983278004379999"),
              std::string::npos);
}

TEST(TrackingData, RevenueSumsAndASumTheRecordCannotHoldIsRefused) {
    TrackingData tracking;
    tracking.AddIAPRevenue(1.5);
    tracking.AddIAPRevenue(2.25);
    EXPECT_EQ(tracking.IAPRevenue(), 3.75);
    // Beside the largest double the earlier 3.75 is lost in rounding, so this sum is still finite
    // and is accepted. The next addition would give infinity and is refused, leaving the total as
    // it was.
    tracking.AddIAPRevenue(std::numeric_limits<double>::max());
    engine::LogCapture log;
    tracking.AddIAPRevenue(std::numeric_limits<double>::max());
    EXPECT_TRUE(log.Contains("AddIAPRevenue refused"));
    EXPECT_EQ(tracking.IAPRevenue(), std::numeric_limits<double>::max());
    // JSON has no number for infinity, so an accepted overflow would have made the whole record
    // unreadable at the next load.
    EXPECT_TRUE(ReadStoredRecord<TrackingData>("tracking_data", engine::RecordJson::ToText(tracking)));
}

}  // namespace
}  // namespace norvo

/*
 * Compares the whole keyword text for a default record and for a record with stored values, so a
 * change in pair order, spelling or number format fails a test.
 */
#include "framework/ads/AdKeywords.h"

#include <gtest/gtest.h>

namespace norvo {
namespace {

using AdType = AdvertisementData::AdType;

TEST(AdKeywords, AFreshInstallWithoutAnAdvertisingIdGivesTheDefaults) {
    // No remote tests are supplied, so seen_too_many_ads is False; the default record counts the
    // last request as successful.
    AdKeywordSources sources;
    sources.appVersion = "1.0";
    EXPECT_EQ(
        BuildAdKeywords(AdType::RewardedAd, AdvertisementData::DefaultRecord(), sources),
        "start_priority_rewarded:default,last_network_rewarded:default,approx_last_price_rewarded:default,"
        "app_version:1.0,sdk_version:2.0.1,seen_too_many_ads_rewarded:False,last_request_status_rewarded:"
        "True,"
        "ctr:default,idfa:False");
}

TEST(AdKeywords, StoredValuesReplaceTheDefaults) {
    AdvertisementData record;
    record.SetPriority(AdType::BannerAd, 3);
    record.SetLastNetwork(AdType::BannerAd, "NetworkB");
    // The price is kept in a scaled whole-number form: 0.002 comes out as 200 in the text.
    record.SetLastApproxPrice(AdType::BannerAd, 0.002);
    record.SetLastAdRequestStatus(AdType::BannerAd, false);
    AdKeywordSources sources;
    sources.appVersion = "2.4";
    sources.idfaReceived = true;
    sources.ctr = 0.05f;
    EXPECT_EQ(
        BuildAdKeywords(AdType::BannerAd, record, sources),
        "start_priority_banner:3,last_network_banner:NetworkB,approx_last_price_banner:200,app_version:2.4,"
        "sdk_version:2.0.1,seen_too_many_ads_banner:False,last_request_status_banner:False,ctr:0.05,"
        "idfa:True");
}

}  // namespace
}  // namespace norvo

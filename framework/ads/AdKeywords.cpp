/*
 * Builds the comma-separated targeting text of a load request from the stored advertisement record
 * and the extra sources. BuildAdKeywords writes the pairs in a fixed order and puts "default"
 * where a number or network is absent, while SeenTooManyAds compares the impression count with a
 * remote limit.
 */
#include "framework/ads/AdKeywords.h"

#include "framework/core/IABTestingManager.h"
#include "framework/core/NorvoExtensions.h"

namespace norvo {
namespace {

std::string_view Suffix(AdvertisementData::AdType type) {
    switch (type) {
        case AdvertisementData::AdType::RewardedAd:
            return "rewarded";
        case AdvertisementData::AdType::InterstitialAd:
            return "interstitial";
        case AdvertisementData::AdType::BannerAd:
            return "banner";
    }
    // Reached only for a value outside the enumeration; the keys built from it then end in an
    // underscore.
    return "";
}

bool SeenTooManyAds(AdvertisementData::AdType type, const AdvertisementData& record,
                    const AdKeywordSources& sources) {
    if (!sources.abTestingEnabled || sources.abTesting == nullptr) {
        return false;
    }
    const std::string key = "tooManyAdCount" + std::string(ToString(type));
    // HasInt comes first so that a missing limit means false. The limit itself is still allowed:
    // with a limit of 5, five impressions give False and six give True.
    return sources.abTesting->HasInt(key) &&
           sources.abTesting->GetInt(key) < record.GetAdImpressionCount(type);
}

}  // namespace

std::string BuildAdKeywords(AdvertisementData::AdType type, const AdvertisementData& record,
                            const AdKeywordSources& sources) {
    const std::string t(Suffix(type));
    const int priority = record.GetPriorty(type);
    const std::string network = record.GetLastNetwork(type);
    const int price = record.GetLastApproxPrice(type);
    std::string text;
    const auto pair = [&text](std::string_view key, std::string_view value) {
        if (!text.empty()) {
            text += ',';
        }
        text.append(key).append(":").append(value);
    };
    pair("start_priority_" + t, priority > 0 ? std::to_string(priority) : "default");
    pair("last_network_" + t, network.empty() ? "default" : network);
    // Only -1 stands for no price, so 0 is written as 0; a priority of 0, in contrast, gives
    // "default".
    pair("approx_last_price_" + t, price != -1 ? std::to_string(price) : "default");
    pair("app_version", sources.appVersion);
    pair("sdk_version", "2.0.1");
    pair("seen_too_many_ads_" + t, SeenTooManyAds(type, record, sources) ? "True" : "False");
    pair("last_request_status_" + t, record.GetLastAdRequestStatus(type) ? "True" : "False");
    pair("ctr", sources.ctr ? NorvoExtensions::ToInvariantFixedPointString(*sources.ctr) : "default");
    pair("idfa", sources.idfaReceived ? "True" : "False");
    return text;
}

}  // namespace norvo

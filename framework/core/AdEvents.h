/*
 * Gives ad code its shared vocabulary: enums, the revenue record, the callback types and a table
 * of the rewarded, interstitial and banner events. A user of the table defines a macro with five
 * parameters and passes it to NORVO_AD_EVENTS, which calls it once for each event. Many callback
 * types are aliases, so a change to OnRewardedAdTriggered also reaches the clicked, dismissed and
 * several interstitial events. The parameter list of a table row has to agree with the delegate
 * named in that row. Nothing here keeps subscribers or state.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvo {

// Why an interstitial is shown; its name is the context text every interstitial event carries.
enum class InterstitialAdContext { Default = 0, AfterResume = 1, InsteadOfRewarded = 2 };
// The text comes from a switch in the source file, not from the enumerators themselves. A new
// context therefore needs its own case there: without one it would be reported as "Default" and
// its events could not be told from ordinary ones. The returned view needs no owner, since it
// refers to static text.
std::string_view ToString(InterstitialAdContext context);

// BottomCenter is the zero value, so a value-initialised position puts the banner at the bottom.
enum class BannerPosition { BottomCenter = 0, TopCenter = 1 };

// Banner is 0 here, while the slot table in AdvertisementData.cpp puts rewarded first and banner
// last. Map between this enum and AdvertisementData::AdType by name; a numeric cast would turn a
// banner into a rewarded ad.
enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };

// The revenue record of one paid impression.
struct AdImpressionData {
    // Empty until the producer of the record fills it in. As a plain string it cannot tell an
    // unknown network from an empty name.
    std::string AdNetworkName;
    // The member has the same name as its type and hides it inside the struct, so the type is
    // written with its namespace. A record whose format was not set reads as a banner, so
    // producers should set it for every impression.
    norvo::AdFormat AdFormat = norvo::AdFormat::Banner;
    std::string AdUnit;
    // Absent and empty are different states here: no value means that no placement was given,
    // while an empty string is a placement with empty text. Check has_value() before reading it.
    std::optional<std::string> Placement;
    // An amount in the unit that Currency names; nothing in the record converts it. Since 0.0 is
    // also the default, a zero does not show whether the revenue was reported as zero or not set.
    double Revenue = 0.0;
    // Starts empty, with no preset currency, so it has to be set together with Revenue for the
    // amount to have a meaning.
    std::string Currency;
    // Free text about how exact Revenue is, with no value when nothing was given. Readers should
    // accept texts they do not know, as the type sets no fixed list.
    std::optional<std::string> Precision;
};
using ImpressionDataEventCallback = std::function<void(AdImpressionData adImpressionData)>;

// Events of ad-related SDKs, carried on a keyed channel of the ad module.
enum class AdProviderEventType { OnAdjustUserIDReadyToSet = 0 };
using OnAdProviderEventSent = std::function<void(const std::vector<std::string>& eventData)>;

using OnRewardedAdTriggered = std::function<void(const std::string& context, const std::string& adUnitID)>;
using OnRewardedAdImpression = std::function<void(const std::string& rewardType, const std::string& adNetwork,
                                                  const std::string& placementId, double revenue,
                                                  const std::string& adUnitID, int priority)>;
using OnRewardedAdClicked = OnRewardedAdTriggered;
using OnRewardedAdDismissed = OnRewardedAdTriggered;
using OnRewardedAdStatusChanged = std::function<void(const std::string& adUnitID, bool status)>;
using OnRewardedAdRewarded = OnRewardedAdTriggered;
using OnRewardedAdRequested = std::function<void(const std::string& adUnitID, const std::string& keywords)>;
using OnRewardedAdLoaded = std::function<void(const std::string& adUnitID)>;
using OnRewardedAdFailed = std::function<void(const std::string& adUnitID, const std::string& reason)>;
using OnRewardedAdExpired = OnRewardedAdLoaded;
using OnRewardedAdFinished = OnRewardedAdTriggered;

using OnInterstitialAdTriggered = OnRewardedAdTriggered;
using OnInterstitialAdRejected =
    std::function<void(const std::string& context, const std::string& adUnitID, const std::string& reason)>;
using OnInterstitialAdImpression = OnRewardedAdImpression;
using OnInterstitialAdClicked = OnRewardedAdTriggered;
using OnInterstitialAdDismissed = OnRewardedAdTriggered;
using OnInterstitialAdRequested =
    std::function<void(const std::string& context, const std::string& adUnitID, const std::string& keywords)>;
using OnInterstitialAdLoaded = OnRewardedAdTriggered;
using OnInterstitialAdFailed = OnInterstitialAdRejected;
using OnInterstitialAdExpired = OnRewardedAdTriggered;
using OnInterstitialAdFinished = OnRewardedAdTriggered;

using OnBannerAdImpression = std::function<void(const std::string& adNetwork, const std::string& placementId,
                                                double revenue, const std::string& adUnitID, int priority)>;
using OnBannerAdClicked = std::function<void(bool success, const std::string& adUnitID)>;
using OnBannerAdRequested = OnRewardedAdRequested;
using OnBannerAdLoaded = OnRewardedAdLoaded;
using OnBannerAdFailed = OnRewardedAdFailed;
using BannerVisibilityChangeDelegate = std::function<void(bool bannerVisibility)>;

// Stands for two macro arguments: a parenthesised parameter list and the parenthesised argument
// list that forwards it. The parentheses shield the inner commas, while the comma between the two
// groups still separates them. For RewardedAdClicked, an X can put the first group after a
// function name to declare it and the second after a callback to call it with context and
// adUnitID. A row that uses this macro has to go through NORVO_AD_CALL: given straight to X it
// would count as one argument, making four instead of five.
#define NORVO_AD_CONTEXT_UNIT (const std::string& context, const std::string& adUnitID), (context, adUnitID)
// The same two-group form for the rewarded and interstitial impressions. The order has to follow
// OnRewardedAdImpression, because arguments are passed by position: adNetwork and placementId are
// both strings, so swapping them would still compile. The first parameter is named context here
// and rewardType in the delegate, which makes no difference to the call. The banner impression has
// no such first parameter, so its row spells out its own lists.
#define NORVO_AD_IMPRESSION                                                                    \
    (const std::string& context, const std::string& adNetwork, const std::string& placementId, \
     double revenue, const std::string& adUnitID, int priority),                               \
        (context, adNetwork, placementId, revenue, adUnitID, priority)

// Expands the argument macros before calling X.
#define NORVO_AD_CALL(X, ...) X(__VA_ARGS__)

// Every event of the three families: X(subscribe stem, callback stem, delegate, parameters,
// arguments). Subscribe<stem> and Unsubscribe<stem> take the first stem, Callback<stem> the second
// (they differ for the banner impression only).
#define NORVO_AD_EVENTS(X)                                                                                   \
    NORVO_AD_CALL(X, RewardedAdImpression, RewardedAdImpression, OnRewardedAdImpression,                     \
                  NORVO_AD_IMPRESSION)                                                                       \
    NORVO_AD_CALL(X, RewardedAdTriggered, RewardedAdTriggered, OnRewardedAdTriggered, NORVO_AD_CONTEXT_UNIT) \
    NORVO_AD_CALL(X, RewardedAdClicked, RewardedAdClicked, OnRewardedAdClicked, NORVO_AD_CONTEXT_UNIT)       \
    NORVO_AD_CALL(X, RewardedAdDismissed, RewardedAdDismissed, OnRewardedAdDismissed, NORVO_AD_CONTEXT_UNIT) \
    NORVO_AD_CALL(X, RewardedAdStatusChanged, RewardedAdStatusChanged, OnRewardedAdStatusChanged,            \
                  (const std::string& adUnitID, bool status), (adUnitID, status))                            \
    NORVO_AD_CALL(X, RewardedAdRewarded, RewardedAdRewarded, OnRewardedAdRewarded, NORVO_AD_CONTEXT_UNIT)    \
    NORVO_AD_CALL(X, RewardedAdRequested, RewardedAdRequested, OnRewardedAdRequested,                        \
                  (const std::string& adUnitID, const std::string& keywords), (adUnitID, keywords))          \
    NORVO_AD_CALL(X, RewardedAdLoaded, RewardedAdLoaded, OnRewardedAdLoaded, (const std::string& adUnitID),  \
                  (adUnitID))                                                                                \
    NORVO_AD_CALL(X, RewardedAdFailed, RewardedAdFailed, OnRewardedAdFailed,                                 \
                  (const std::string& adUnitID, const std::string& reason), (adUnitID, reason))              \
    NORVO_AD_CALL(X, RewardedAdExpired, RewardedAdExpired, OnRewardedAdExpired,                              \
                  (const std::string& adUnitID), (adUnitID))                                                 \
    NORVO_AD_CALL(X, RewardedAdFinished, RewardedAdFinished, OnRewardedAdFinished, NORVO_AD_CONTEXT_UNIT)    \
    NORVO_AD_CALL(X, InterstitialAdTriggered, InterstitialAdTriggered, OnInterstitialAdTriggered,            \
                  NORVO_AD_CONTEXT_UNIT)                                                                     \
    NORVO_AD_CALL(X, InterstitialAdRejected, InterstitialAdRejected, OnInterstitialAdRejected,               \
                  (const std::string& context, const std::string& adUnitID, const std::string& reason),      \
                  (context, adUnitID, reason))                                                               \
    NORVO_AD_CALL(X, InterstitialAdImpression, InterstitialAdImpression, OnInterstitialAdImpression,         \
                  NORVO_AD_IMPRESSION)                                                                       \
    NORVO_AD_CALL(X, InterstitialAdClicked, InterstitialAdClicked, OnInterstitialAdClicked,                  \
                  NORVO_AD_CONTEXT_UNIT)                                                                     \
    NORVO_AD_CALL(X, InterstitialAdDismissed, InterstitialAdDismissed, OnInterstitialAdDismissed,            \
                  NORVO_AD_CONTEXT_UNIT)                                                                     \
    NORVO_AD_CALL(X, InterstitialAdRequested, InterstitialAdRequested, OnInterstitialAdRequested,            \
                  (const std::string& context, const std::string& adUnitID, const std::string& keywords),    \
                  (context, adUnitID, keywords))                                                             \
    NORVO_AD_CALL(X, InterstitialAdLoaded, InterstitialAdLoaded, OnInterstitialAdLoaded,                     \
                  NORVO_AD_CONTEXT_UNIT)                                                                     \
    NORVO_AD_CALL(X, InterstitialAdFailed, InterstitialAdFailed, OnInterstitialAdFailed,                     \
                  (const std::string& context, const std::string& adUnitID, const std::string& reason),      \
                  (context, adUnitID, reason))                                                               \
    NORVO_AD_CALL(X, InterstitialAdExpired, InterstitialAdExpired, OnInterstitialAdExpired,                  \
                  NORVO_AD_CONTEXT_UNIT)                                                                     \
    NORVO_AD_CALL(X, InterstitialAdFinished, InterstitialAdFinished, OnInterstitialAdFinished,               \
                  NORVO_AD_CONTEXT_UNIT)                                                                     \
    NORVO_AD_CALL(X, BannerImpression, BannerAdImpression, OnBannerAdImpression,                             \
                  (const std::string& adNetwork, const std::string& placementId, double revenue,             \
                   const std::string& adUnitID, int priority),                                               \
                  (adNetwork, placementId, revenue, adUnitID, priority))                                     \
    NORVO_AD_CALL(X, BannerAdClicked, BannerAdClicked, OnBannerAdClicked,                                    \
                  (bool success, const std::string& adUnitID), (success, adUnitID))                          \
    NORVO_AD_CALL(X, BannerAdRequested, BannerAdRequested, OnBannerAdRequested,                              \
                  (const std::string& adUnitID, const std::string& keywords), (adUnitID, keywords))          \
    NORVO_AD_CALL(X, BannerAdLoaded, BannerAdLoaded, OnBannerAdLoaded, (const std::string& adUnitID),        \
                  (adUnitID))                                                                                \
    NORVO_AD_CALL(X, BannerAdFailed, BannerAdFailed, OnBannerAdFailed,                                       \
                  (const std::string& adUnitID, const std::string& reason), (adUnitID, reason))              \
    NORVO_AD_CALL(X, BannerVisibilityChanged, BannerVisibilityChanged, BannerVisibilityChangeDelegate,       \
                  (bool bannerVisibility), (bannerVisibility))

}  // namespace norvo

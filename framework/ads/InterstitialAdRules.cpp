/*
 * Decides, rule by rule, whether an interstitial may be shown now. Each check reads one current
 * value through Tracking() or Ads(), compares it with its threshold from the configuration and
 * either passes or ends in Reject, which fills both texts. The checks keep no state, so a verdict
 * can change from one call to the next as time passes or play goes on. DefaultInterstitialRules
 * fixes the order they are asked in, and that order decides which refusal is reported when several
 * would apply.
 */
#include "framework/ads/InterstitialAdRules.h"

#include <chrono>

#include "engine/time/DeviceClock.h"
#include "framework/core/IAdManager.h"
#include "framework/core/IDataManager.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/TrackingData.h"

namespace norvo {
namespace {

// Seconds from 0001-01-01, the smallest date-time, to the Unix epoch.
constexpr double SmallestDateTimeToEpochSeconds = 62'135'596'800.0;

// Every link from the host down to the record may be absent, for instance when no host exists. The
// rules then read a default-built record instead of stopping. That fallback is static because the
// function returns a reference, which must stay valid after the return.
const TrackingData& Tracking() {
    static const TrackingData none;
    const NorvoGameManager* host = NorvoGameManager::Instance();
    const IDataManager* data = host != nullptr ? host->DataManager() : nullptr;
    const auto tracking = data != nullptr ? data->GetTracking() : nullptr;
    const TrackingData* record = tracking != nullptr ? tracking->Data() : nullptr;
    return record != nullptr ? *record : none;
}

const IAdManager* Ads() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? host->AdManager() : nullptr;
}

// The overload follows the argument's type, so whole seconds and counts print as plain digits,
// while times with a fraction and float thresholds take the invariant route below.
std::string Number(int value) {
    return std::to_string(value);
}

// The texts must not change with the device's language: 12.5 seconds reads "12.5", never with a
// decimal comma.
std::string Number(double value) {
    return NorvoExtensions::ToInvariantFixedPointString(value);
}

// Kept apart from the double overload so the float is not widened here: 0.3f as a double is about
// 0.3000000119, while the text for a threshold of 0.3 is expected to end in "0.3".
std::string Number(float value) {
    return NorvoExtensions::ToInvariantFixedPointString(value);
}

// With fraction, from the last failure to the device clock's now; from the smallest date-time
// when nothing failed, computed apart so it never overflows.
double SecondsSinceLastFail() {
    using std::chrono::duration;
    // Dividing by 1000.0 rather than 1000 keeps the milliseconds: 12,500 ms become 12.5 s, not 12.
    const double now =
        static_cast<double>(engine::DeviceClock::Current().UtcNowMilliseconds().value) / 1000.0;
    const IAdManager* ads = Ads();
    // The smallest time_point marks "no failure yet"; a missing ad manager is treated the same
    // way, so the delay rule does not hold back an interstitial in either case.
    const auto last = ads != nullptr ? ads->LastFailTime() : std::chrono::system_clock::time_point::min();
    if (last == std::chrono::system_clock::time_point::min()) {
        // Example: at 1,798,327,800 s after the Unix epoch this gives 63,933,924,600 s, far above
        // a delay such as 30 s, so the rule passes.
        return now + SmallestDateTimeToEpochSeconds;
    }
    // Both sides count seconds from the Unix epoch, so the difference is the time elapsed since
    // the failure.
    return now - duration<double>(last.time_since_epoch()).count();
}

// Returns false so that a check can refuse and fill both texts in one return statement. Both texts
// are plain strings, the debug one first; swapping them would compile and put the long text into
// the event.
bool Reject(std::string& debug, std::string& reason, std::string debugText, std::string reasonText) {
    debug = std::move(debugText);
    reason = std::move(reasonText);
    return false;
}

}  // namespace

// Limits only a player's first session. It is asked before the general wait below, so a new player
// who is too early gets the first-session text.
bool SecondsBeforeFirstInterstitialFirstSession::CheckRule(std::string& rejectReasonDebug,
                                                           std::string& rejectReason) const {
    const TrackingData& tracking = Tracking();
    const int seconds = tracking.SecondsSinceLastLogin();
    const int threshold = Configuration().SecondsBeforeFirstInterstitialInFirstSession();
    // Any later session passes whatever the time. In a first session the bound is inclusive: with
    // a threshold of 20, second 19 refuses and second 20 passes.
    if (!tracking.IsFirstSession() || seconds >= threshold) {
        return true;
    }
    return Reject(
        rejectReasonDebug, rejectReason,
        "Time since login is not enough to show an interstitial ad for the first session. Time Since "
        "Login: " +
            Number(seconds) + " / MinTimeSinceLogin: " + Number(threshold),
        "firstSession timeSinceLogin is not enough. timeSinceLogin: " + Number(seconds));
}

// Holds in every session, the first included, so there the longer of the two waits decides. With
// 20 s for the first session and 40 s here, second 20 passes the rule above and is refused by this
// one until second 40.
bool SecondsBeforeFirstInterstitial::CheckRule(std::string& rejectReasonDebug,
                                               std::string& rejectReason) const {
    const int seconds = Tracking().SecondsSinceLastLogin();
    const int threshold = Configuration().SecondsBeforeFirstInterstitial();
    if (seconds >= threshold) {
        return true;
    }
    return Reject(rejectReasonDebug, rejectReason,
                  "Time since login is not enough to show an interstitial ad. Time Since Login: " +
                      Number(seconds) + " / MinTimeSinceLogin: " + Number(threshold),
                  "timeSinceLogin is not enough. timeSinceLogin: " + Number(seconds));
}

// Keeps a minimum gap between two interstitials. The bound is inclusive: with a gap of 45 s,
// second 45 passes.
bool SecondsNeededForNextInterstitial::CheckRule(std::string& rejectReasonDebug,
                                                 std::string& rejectReason) const {
    const int seconds = Tracking().SecondsSinceLastInsterstitial();
    const int threshold = Configuration().SecondsNeededForNextInterstitial();
    if (seconds >= threshold) {
        return true;
    }
    return Reject(rejectReasonDebug, rejectReason,
                  "Time since last interstitial is not enough to show an interstitial ad. Time Since Last "
                  "Interstitial: " +
                      Number(seconds) + " / Min Time Between Interstitials: " + Number(threshold),
                  "timeSinceLastInterstitial is not enough. timeSinceLastInterstitial: " + Number(seconds));
}

bool MaxInterstitialsPerDay::CheckRule(std::string& rejectReasonDebug, std::string& rejectReason) const {
    const int count = Tracking().InterstitialCountForCurrentDay();
    const int maximum = Configuration().MaxInterstitialsPerDay();
    // Strictly below, because the count holds the ads already played: with a maximum of 1, count 0
    // passes and count 1 refuses. A maximum of 0 refuses even the first ad.
    if (count < maximum) {
        return true;
    }
    return Reject(rejectReasonDebug, rejectReason,
                  "Max interstitial count for this day is reached. Ads played: " + Number(count) +
                      " / MaxInterstitials: " + Number(maximum),
                  "dailyMaxInterstitialCount reached. interstitialCount: " + Number(count));
}

// Same comparison as the daily limit but on the session's count. It is asked after it, so a player
// at both limits gets the daily reason.
bool MaxInterstitialsPerSession::CheckRule(std::string& rejectReasonDebug, std::string& rejectReason) const {
    const int count = Tracking().InterstitialCountForCurrentSession();
    const int maximum = Configuration().MaxInterstitialsPerSession();
    if (count < maximum) {
        return true;
    }
    return Reject(rejectReasonDebug, rejectReason,
                  "Max interstitial count for this session is reached. Ads played: " + Number(count) +
                      " / MaxInterstitials: " + Number(maximum),
                  "sessionMaxInterstitialCount reached. interstitialCount: " + Number(count));
}

bool DelaySecondsAfterLevelFail::CheckRule(std::string& rejectReasonDebug, std::string& rejectReason) const {
    const double seconds = SecondsSinceLastFail();
    const float delay = Configuration().DelaySecondsAfterLevelFail();
    // The bound is inclusive: with a delay of 30 s, 12.5 s refuses and exactly 30 s passes. The
    // float delay is widened so that the comparison is made in double.
    if (seconds >= static_cast<double>(delay)) {
        return true;
    }
    return Reject(
        rejectReasonDebug, rejectReason,
        "Time since last level fail is not enough to show an interstitial ad. Time Since Last Level "
        "Fail: " +
            Number(seconds) + " / Min Delay After Level Fail: " + Number(delay),
        "timeSinceLastFail is not enough. timeSinceLastFail: " + Number(seconds));
}

// Compares the last level played, not the next one. With a threshold of 3, level 0 (nothing played
// yet, or no ad manager) refuses and level 3 already passes.
bool InterstitialAfterLevel::CheckRule(std::string& rejectReasonDebug, std::string& rejectReason) const {
    const IAdManager* ads = Ads();
    const int level = ads != nullptr ? ads->LastPlayedLevel() : 0;
    const int threshold = Configuration().InterstitialAfterLevel();
    if (level >= threshold) {
        return true;
    }
    return Reject(
        rejectReasonDebug, rejectReason,
        "Cannot show interstitial ad before level " + Number(threshold) + ". Current Level: " + Number(level),
        "minLevelForInterstitial is not reached. lastPlayedLevel: " + Number(level));
}

bool InterstitialAdFrequency::CheckRule(std::string& rejectReasonDebug, std::string& rejectReason) const {
    const IAdManager* ads = Ads();
    const int games = ads != nullptr ? ads->GamesPlayedSinceLastInterstitial() : 0;
    const int frequency = Configuration().InterstitialAdFrequency();
    // Strictly more, unlike the time and level rules: with a frequency of 2, two games still
    // refuse and the third passes. A frequency of 0 still asks for one game.
    if (games > frequency) {
        return true;
    }
    return Reject(
        rejectReasonDebug, rejectReason,
        "Not enough games played for next interstitial ad. Games Played Since Last Interstitial: " +
            Number(games) + " / Ad Freq: " + Number(frequency),
        "gamesPlayedSinceLastInterstitial is not enough. gamesPlayedSinceLastInterstitial: " + Number(games));
}

bool SkipAfterRewarded::CheckRule(std::string& rejectReasonDebug, std::string& rejectReason) const {
    const IAdManager* ads = Ads();
    const bool watched = ads != nullptr && ads->CurrentRewardedWatchStatus();
    // Refuses only when the setting is on and a rewarded video was watched. With the setting off,
    // or without an ad manager, the rule passes.
    if (!Configuration().SkipAfterRewarded() || !watched) {
        return true;
    }
    return Reject(rejectReasonDebug, rejectReason,
                  "Player already watched a rewarded video, not showing interstitial.", "skipAfterRewarded.");
}

// Looks at how far the player got in the previous game: 0.25 against a threshold of 0.3 refuses. A
// threshold of 0 lets a progress of 0 through, which is also the value used without an ad manager.
bool SkipBelowProgress::CheckRule(std::string& rejectReasonDebug, std::string& rejectReason) const {
    const IAdManager* ads = Ads();
    const float progress = ads != nullptr ? ads->CurrentProgressLevel() : 0.0f;
    const float threshold = Configuration().SkipInterstitialBelowProgress();
    if (progress >= threshold) {
        return true;
    }
    return Reject(rejectReasonDebug, rejectReason,
                  "Previous game progress is too low to show an interstitial ad. Last Progress: " +
                      Number(progress) + " / Progress Threshold: " + Number(threshold),
                  "previousGameProgress is too low. previousGameProgress: " + Number(progress));
}

std::vector<std::shared_ptr<const InterstitialAdRule>> DefaultInterstitialRules(
    const AdRuleConfiguration& configuration) {
    // The chain stops at the first refusal, so moving an entry changes the reason that is logged
    // and sent. Every rule keeps a reference to the configuration, not a copy, so the
    // configuration must outlive the returned rules.
    return {std::make_shared<SecondsBeforeFirstInterstitialFirstSession>(configuration),
            std::make_shared<SecondsBeforeFirstInterstitial>(configuration),
            std::make_shared<SecondsNeededForNextInterstitial>(configuration),
            std::make_shared<MaxInterstitialsPerDay>(configuration),
            std::make_shared<MaxInterstitialsPerSession>(configuration),
            std::make_shared<DelaySecondsAfterLevelFail>(configuration),
            std::make_shared<InterstitialAfterLevel>(configuration),
            std::make_shared<InterstitialAdFrequency>(configuration),
            std::make_shared<SkipAfterRewarded>(configuration),
            std::make_shared<SkipBelowProgress>(configuration)};
}

}  // namespace norvo

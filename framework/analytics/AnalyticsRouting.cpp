/*
 * Subscribes the analytics manager to game, UI, ad, A/B testing and consent events and passes each
 * one on to the adaptors. Game and UI events carry string payloads and go through SubscribeGame
 * and SubscribeUI to a member operation; ad events arrive with typed arguments and are handled in
 * lambdas on the spot. Errors are held at two levels: Route guards a whole operation, CallEach
 * guards each single hook. Full-screen ads also drive OnApplicationPause, true on trigger and
 * false on dismissal. The handlers capture this, so the manager must outlive its subscriptions.
 */
#include <cctype>
#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/IAdManager.h"
#include "framework/core/IConsentManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/IUIManager.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/core/NorvoGameManager.h"

// The routing of the framework's events to the adaptors: the subscriptions in the order they are
// registered, then one operation per event, each reading what it needs before any adaptor is
// called. A read that fails throws here and is caught by Route.

namespace norvo {
namespace {

using Data = AnalyticsEventData;

// The bounds check behind the payload reads that can throw. With three items, index 3 gives "the
// payload has 3 item(s), item 3 is missing". The result refers into the payload and is valid only
// while that lives.
const std::string& Item(const Data& data, std::size_t index) {
    if (index >= data.size()) {
        throw std::out_of_range("the payload has " + std::to_string(data.size()) + " item(s), item " +
                                std::to_string(index) + " is missing");
    }
    return data[index];
}

// The payload must reach the last item its operation reads.
void Require(const Data& data, std::size_t lastIndex) {
    (void)Item(data, lastIndex);
}

// Narrows the view from both ends without copying, so the result still points into the caller's
// text. Text of white space alone ends as an empty view.
std::string_view Trimmed(std::string_view text) {
    // The cast matters: isspace is undefined for a negative char, which a byte of non-ASCII text
    // may be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

// Ends the failed reads below; noreturn lets a function that returns a value finish with this
// call. The message quotes the item untrimmed, and Route then writes that text to the error log.
[[noreturn]] void NotA(const char* kind, std::size_t index, std::string_view text) {
    throw std::invalid_argument("item " + std::to_string(index) + " is not " + kind + ": \"" +
                                std::string(text) + "\"");
}

// A 32-bit integer in the invariant culture: surrounding white space and a sign allowed.
int Int32(const Data& data, std::size_t index) {
    // The view stays valid because Item returns a reference into the payload, not a temporary
    // string.
    std::string_view text = Trimmed(Item(data, index));
    // from_chars accepts a leading minus but not a plus, so a plus has to go first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, so the result does not depend on the device's language
    // settings. It returns where reading stopped and an error code; both are checked next.
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // " +42 " has become "42" and reads in full. "12x" stops at the x, so last differs from end;
    // "2147483648" is one above the largest int and sets the error code. Either way the item is
    // refused, not cut or clamped.
    if (text.empty() || error != std::errc() || last != end) {
        NotA("a 32-bit integer", index, Item(data, index));
    }
    return value;
}

// A float in the invariant culture: point as separator, exponent, sign and white space allowed.
float Float(const Data& data, std::size_t index) {
    // Follows the same steps as Int32: trim, drop a plus, then demand that the whole remaining
    // text is read.
    std::string_view text = Trimmed(Item(data, index));
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0.0f;
    const char* end = text.data() + text.size();
    // "1.5e2" gives 150. "1,5" stops at the comma after reading 1, which the end check below turns
    // into a refusal instead of a wrong value.
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) {
        NotA("a number", index, Item(data, index));
    }
    return value;
}

// "True" or "False" in any case, surrounding white space allowed.
bool Boolean(const Data& data, std::size_t index) {
    const std::string_view text = Trimmed(Item(data, index));
    auto is = [text](std::string_view word) {
        // The size test comes first because std::equal runs over the length of text and would read
        // past a shorter word. Only the payload side is lowered, so word has to be given in lower
        // case.
        return text.size() == word.size() &&
               std::equal(text.begin(), text.end(), word.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (is("true")) {
        return true;
    }
    if (is("false")) {
        return false;
    }
    // Reached for any other text, "1", "yes" and the empty string included; there is no default
    // value.
    NotA("a boolean", index, Item(data, index));
}

// Returns a plain character pointer, so the text it is added to must already be a std::string; the
// click operations wrap their literal for this reason.
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Item 0, then name/value pairs from item 1 on; a later pair with a name already present wins
// and a trailing name without value is left out.
AnalyticsFeatureValues FeatureValues(const Data& data) {
    AnalyticsFeatureValues values;
    // For {"0.8", "a", "1", "b"} the pass at i=1 stores a=1, and at i=3 the test 4 < 4 ends the
    // loop, leaving out "b". Adding to i rather than subtracting from size() keeps an empty
    // payload from wrapping around.
    for (std::size_t i = 1; i + 1 < data.size(); i += 2) {
        values[data[i]] = data[i + 1];
    }
    return values;
}

// Gives the enumerator's name for the consent log line. There is no default label, so a compiler
// with switch warnings on can point out an enumerator that was added later.
std::string_view ToString(ConsentChangeReason reason) {
    switch (reason) {
        case ConsentChangeReason::Forced:
            return "Forced";
        case ConsentChangeReason::Auto:
            return "Auto";
        case ConsentChangeReason::UserInitiated:
            return "UserInitiated";
        case ConsentChangeReason::Skip:
            return "Skip";
    }
    // Only a value outside the listed enumerators gets here; the log then shows an empty name.
    return "";
}

// Applicability has three states, not two, so it needs names of its own instead of TrueFalse.
std::string_view ToString(ConsentApplicability applicability) {
    switch (applicability) {
        case ConsentApplicability::True:
            return "True";
        case ConsentApplicability::False:
            return "False";
        case ConsentApplicability::Unknown:
            return "Unknown";
    }
    return "";
}

AdType ParseAdType(const Data& data) {
    // Compared exactly, without the trimming and case folding that Boolean does: "banner" or
    // "Banner " is refused.
    const std::string& name = Item(data, 0);
    if (name == "Banner") {
        return AdType::Banner;
    }
    if (name == "Rewarded") {
        return AdType::Rewarded;
    }
    if (name == "Interstitial") {
        return AdType::Interstitial;
    }
    NotA("an ad type", 0, name);
}

// Used for info lines only; operations that log at warning level call the engine's log directly.
void Info(const std::string& line) {
    engine::Log::Info(line);
}

}  // namespace

// The outer guard: whatever an operation throws ends here as one error line, so the code that
// raised the event does not see it. A payload that fails to read therefore costs that one event
// and nothing else.
void AnalyticsManager::Route(std::string_view eventName, const std::function<void()>& operation) {
    try {
        // Runs at once on the calling thread, which is why the lambdas passed in may capture
        // handler arguments by reference.
        operation();
    } catch (const std::exception& error) {
        engine::Log::Error("[TRACK] " + std::string(eventName) + " is not tracked: " + error.what());
    } catch (...) {
        // Catches a thrown value that does not derive from std::exception and so has no message to
        // show.
        engine::Log::Error("[TRACK] " + std::string(eventName) + " is not tracked: an unknown error");
    }
}

// The inner guard: each hook call has its own try, so an adaptor that throws is logged by name and
// the next one is still called. Adaptors are called in list order. The list must hold no null
// pointer, and hooks must not change it while the loop runs.
void AnalyticsManager::CallEach(const std::vector<std::shared_ptr<AnalyticsAdaptor>>& adaptors,
                                std::string_view hookName,
                                const std::function<void(AnalyticsAdaptor&)>& hook) {
    for (const std::shared_ptr<AnalyticsAdaptor>& adaptor : adaptors) {
        try {
            hook(*adaptor);
        } catch (const std::exception& error) {
            // Names both the adaptor and the hook, since the same hook runs on several adaptors
            // and the message alone would not tell them apart.
            engine::Log::Error("[TRACK] " + adaptor->Name() + " failed in " + std::string(hookName) + ": " +
                               error.what());
        } catch (...) {
            engine::Log::Error("[TRACK] " + adaptor->Name() + " failed in " + std::string(hookName) +
                               ": an unknown error");
        }
    }
}

// --- Subscriptions, in the order they are registered ---

void AnalyticsManager::SubscribeGame(GameEventType type, void (AnalyticsManager::*operation)(const Data&)) {
    // Looked up at registration, so the game manager and its event manager must exist before this
    // is called.
    IGameEventManager* events = NorvoGameManager::Instance()->GameEventManager();
    // type and operation are captured by value because the handler outlives this call; this is a
    // plain pointer and keeps nothing alive.
    events->SubscribeGameEvent(type, [this, type, operation](const GameEventData* data) {
        // A null payload becomes an empty one. Operations without reads, such as
        // TrackATTPopupOpened, then still work, while those that need an item throw and are logged
        // as not tracked.
        Route(ToString(type), [&] { (this->*operation)(data != nullptr ? *data : Data{}); });
    });
}

// The UI counterpart of SubscribeGame. Its handler gets the payload by reference, so there is no
// null case to cover.
void AnalyticsManager::SubscribeUI(UIEventType type, void (AnalyticsManager::*operation)(const Data&)) {
    IUIManager* ui = NorvoGameManager::Instance()->UIManager();
    // The label for Route uses the enumerator's number, for instance "UI event 3" for value 3. It
    // is built once here and copied into the handler.
    const std::string name = "UI event " + std::to_string(static_cast<int>(type));
    // The handler is handed over together with a key made from this manager and the operation, so
    // the key differs between operations even though the lambdas look alike.
    ui->SubscribeUIEvent(
        type, {engine::HandlerKey::Of(this, operation), [this, name, operation](const UIEventData& data) {
                   Route(name, [&] { (this->*operation)(data); });
               }});
}

// Pairs each game event with its operation. The operations share one signature, so the compiler
// cannot notice two swapped rows; a wrong pairing would show only as refused or mislabelled
// events.
void AnalyticsManager::RegisterGameEvents() {
    SubscribeGame(GameEventType::OnHardcoreUserModelRan, &AnalyticsManager::TrackHardcoreUserModel);
    SubscribeGame(GameEventType::OnHighValueUserModelRan, &AnalyticsManager::TrackHighValueUserModel);
    // The payload must bring six items here and four for the segment event in the next row.
    SubscribeGame(GameEventType::OnAdChurnFeaturesReadyToSend, &AnalyticsManager::TrackAdChurnModel);
    SubscribeGame(GameEventType::OnAdChurnerSegmentAssignmentReady, &AnalyticsManager::TrackAdChurnSegments);
    SubscribeGame(GameEventType::OnLevelStarted, &AnalyticsManager::TrackLevelStart);
    // The names on the two sides need not match: a passed level is tracked as a completed one.
    SubscribeGame(GameEventType::OnLevelPassed, &AnalyticsManager::TrackLevelComplete);
    SubscribeGame(GameEventType::OnLevelFailed, &AnalyticsManager::TrackLevelFail);
    SubscribeGame(GameEventType::OnCustomTrackingEvent, &AnalyticsManager::TrackCustomEvent);
    SubscribeGame(GameEventType::OnTriggerTrackLevelProgress, &AnalyticsManager::TrackLevelProgress);
    SubscribeGame(GameEventType::OnLevelResumed, &AnalyticsManager::TrackLevelResumed);
    SubscribeGame(GameEventType::OnSessionStateUpdate, &AnalyticsManager::TrackSessionStateUpdate);
    SubscribeGame(GameEventType::OnLevelStateUpdate, &AnalyticsManager::TrackLevelStateUpdate);
    SubscribeGame(GameEventType::OnIAPRequest, &AnalyticsManager::TrackIAPRequested);
    SubscribeGame(GameEventType::OnIAPResponse, &AnalyticsManager::TrackIAPResponse);
    SubscribeGame(GameEventType::OnSubscriptionRequest, &AnalyticsManager::TrackSubscriptionRequested);
    SubscribeGame(GameEventType::OnSubscriptionResponse, &AnalyticsManager::TrackSubscriptionResponse);
    // This enumerator and SignUp lack the On prefix of the others in this list.
    SubscribeGame(GameEventType::IDFAResponse, &AnalyticsManager::TrackIDFAResponse);
    SubscribeGame(GameEventType::OnSessionStart, &AnalyticsManager::TrackSessionStart);
    SubscribeGame(GameEventType::OnSessionEnd, &AnalyticsManager::TrackSessionEnd);
    SubscribeGame(GameEventType::OnSessionPause, &AnalyticsManager::TrackSessionPause);
    SubscribeGame(GameEventType::OnSessionContinue, &AnalyticsManager::TrackSessionContinue);
    SubscribeGame(GameEventType::SignUp, &AnalyticsManager::TrackSignUp);
    SubscribeGame(GameEventType::OnExternalEventCallback, &AnalyticsManager::TrackExternalEvent);
    SubscribeGame(GameEventType::OnNorvoConsentPopupOpened, &AnalyticsManager::TrackNorvoConsentPopupOpened);
    SubscribeGame(GameEventType::OnNorvoConsentPopupResult, &AnalyticsManager::TrackNorvoConsentPopupResult);
    // The one game event here whose operation ignores its payload altogether.
    SubscribeGame(GameEventType::OnATTPopupOpened, &AnalyticsManager::TrackATTPopupOpened);
    SubscribeGame(GameEventType::OnATTPopupResult, &AnalyticsManager::TrackATTPopupResult);
    SubscribeGame(GameEventType::OnATTBypassed, &AnalyticsManager::TrackATTBypassed);
}

// Same scheme for the UI events: the sound, vibration and consent popup operations need an item 0,
// the GDPR one reads nothing.
void AnalyticsManager::RegisterUIEvents() {
    SubscribeUI(UIEventType::OnSoundButtonClicked, &AnalyticsManager::TrackSettingsSoundClick);
    SubscribeUI(UIEventType::OnVibrationButtonClicked, &AnalyticsManager::TrackSettingsVibrationClick);
    SubscribeUI(UIEventType::OnGDPRButtonClicked, &AnalyticsManager::TrackSettingsGDPRClick);
    SubscribeUI(UIEventType::OnConsentPopupOpened, &AnalyticsManager::TrackConsentPopupOpened);
}

// Ad events bring typed arguments, so nothing is parsed and no payload check is needed. Each
// handler follows one pattern: Route, an info line, then the hook. The info lines leave out the
// arguments, except for the status change.
void AnalyticsManager::RegisterAdEvents() {
    // Dereferenced without a check, so the ad manager must be in place before registration.
    IAdManager& ads = *NorvoGameManager::Instance()->AdManager();
    using S = const std::string&;
    // The impression data arrives by value, and the adaptors are shown that one copy by reference.
    ads.SubscribeImpressionDataEvent([this](AdImpressionData data) {
        Route("ImpressionDataEvent", [&] {
            Info("[TRACK] Custom ad impression");
            ForEachAdaptor("TrackCustomAdImpression",
                           [&](AnalyticsAdaptor& a) { a.TrackCustomAdImpression(data); });
        });
    });
    // context and adUnit are references owned by the caller; they stay valid because Route runs
    // the operation before the handler returns.
    ads.SubscribeRewardedAdTriggered([this](S context, S adUnit) {
        Route("RewardedAdTriggered", [&] {
            Info("[TRACK] TrackRewardedAdTrigger");
            ForEachAdaptor("TrackRewardedAdTrigger",
                           [&](AnalyticsAdaptor& a) { a.TrackRewardedAdTrigger(context, adUnit); });
            // Comes after the hooks, so the adaptors hear of the trigger before the pause. The
            // dismissal handler makes the matching call with false; changing one without the other
            // would break the pair.
            OnApplicationPause(true);
        });
    });
    // The last argument, an int, is left unnamed and is not passed to the adaptors; revenue and
    // the ad unit are.
    ads.SubscribeRewardedAdImpression(
        [this](S context, S network, S placement, double revenue, S adUnit, int) {
            Route("RewardedAdImpression", [&] {
                Info("[TRACK] TrackRewardedAdImpression");
                ForEachAdaptor("TrackRewardedAdImpression", [&](AnalyticsAdaptor& a) {
                    a.TrackRewardedAdImpression(context, network, placement, revenue, adUnit);
                });
            });
        });
    // A click leaves the pause state alone; only the trigger and the dismissal change it.
    ads.SubscribeRewardedAdClicked([this](S context, S adUnit) {
        Route("RewardedAdClicked", [&] {
            Info("[TRACK] TrackRewardedAdClick");
            ForEachAdaptor("TrackRewardedAdClick",
                           [&](AnalyticsAdaptor& a) { a.TrackRewardedAdClick(context, adUnit); });
        });
    });
    ads.SubscribeRewardedAdDismissed([this](S context, S adUnit) {
        Route("RewardedAdDismissed", [&] {
            Info("[TRACK] TrackRewardedAdDismiss");
            ForEachAdaptor("TrackRewardedAdDismiss",
                           [&](AnalyticsAdaptor& a) { a.TrackRewardedAdDismiss(context, adUnit); });
            // Undoes the pause set by the trigger, again after the adaptors have been told of the
            // dismissal.
            OnApplicationPause(false);
        });
    });
    // A status belongs to an ad unit, not to a place in the game, so no context comes with it.
    ads.SubscribeRewardedAdStatusChanged([this](S adUnit, bool status) {
        Route("RewardedAdStatusChanged", [&] {
            // The one ad line that logs its arguments, with the flag written as True or False.
            Info("[TRACK] TrackRewardedAdStatusChanged:adUnitId:" + adUnit + ":status:" + TrueFalse(status));
            ForEachAdaptor("TrackRewardedAdStatusChanged",
                           [&](AnalyticsAdaptor& a) { a.TrackRewardedAdStatusChanged(adUnit, status); });
        });
    });
    // Kept apart from the dismissal: earning the reward does not end the pause.
    ads.SubscribeRewardedAdRewarded([this](S context, S adUnit) {
        Route("RewardedAdRewarded", [&] {
            Info("[TRACK] TrackRewardedAdReward");
            ForEachAdaptor("TrackRewardedAdReward",
                           [&](AnalyticsAdaptor& a) { a.TrackRewardedAdReward(context, adUnit); });
        });
    });
    // Rewarded requests carry the ad unit and keywords but no context, unlike the interstitial
    // requests below.
    ads.SubscribeRewardedAdRequested([this](S adUnit, S keywords) {
        Route("RewardedAdRequested", [&] {
            Info("[TRACK] TrackRewardedAdRequested");
            ForEachAdaptor("TrackRewardedAdRequested",
                           [&](AnalyticsAdaptor& a) { a.TrackRewardedAdRequested(adUnit, keywords); });
        });
    });
    ads.SubscribeRewardedAdLoaded([this](S adUnit) {
        Route("RewardedAdLoaded", [&] {
            Info("[TRACK] TrackRewardedAdLoaded");
            ForEachAdaptor("TrackRewardedAdLoaded",
                           [&](AnalyticsAdaptor& a) { a.TrackRewardedAdLoaded(adUnit); });
        });
    });
    // The reason is passed to the adaptors but does not appear in the info line.
    ads.SubscribeRewardedAdFailed([this](S adUnit, S reason) {
        Route("RewardedAdFailed", [&] {
            Info("[TRACK] TrackRewardedAdFailed");
            ForEachAdaptor("TrackRewardedAdFailed",
                           [&](AnalyticsAdaptor& a) { a.TrackRewardedAdFailed(adUnit, reason); });
        });
    });
    // The event and the log line say Triggered while the adaptor's hook is
    // TrackInterstitialAdTrigger; the string given to ForEachAdaptor follows the hook.
    ads.SubscribeInterstitialAdTriggered([this](S context, S adUnit) {
        Route("InterstitialAdTriggered", [&] {
            Info("[TRACK] TrackInterstitialAdTriggered");
            ForEachAdaptor("TrackInterstitialAdTrigger",
                           [&](AnalyticsAdaptor& a) { a.TrackInterstitialAdTrigger(context, adUnit); });
            // Same pairing as for rewarded ads: true here, false in the interstitial dismissal.
            OnApplicationPause(true);
        });
    });
    // A rejected interstitial makes no pause call, so there is nothing for a later event to undo.
    ads.SubscribeInterstitialAdRejected([this](S context, S adUnit, S reason) {
        Route("InterstitialAdRejected", [&] {
            Info("[TRACK] TrackInterstitialAdRejected");
            ForEachAdaptor("TrackInterstitialAdRejected", [&](AnalyticsAdaptor& a) {
                a.TrackInterstitialAdRejected(context, adUnit, reason);
            });
        });
    });
    // As with rewarded impressions, the trailing int is accepted to fit the event's signature and
    // then dropped.
    ads.SubscribeInterstitialAdImpression(
        [this](S context, S network, S placement, double revenue, S adUnit, int) {
            Route("InterstitialAdImpression", [&] {
                Info("[TRACK] TrackInterstitialAdImpression");
                ForEachAdaptor("TrackInterstitialAdImpression", [&](AnalyticsAdaptor& a) {
                    a.TrackInterstitialAdImpression(context, network, placement, revenue, adUnit);
                });
            });
        });
    ads.SubscribeInterstitialAdClicked([this](S context, S adUnit) {
        Route("InterstitialAdClicked", [&] {
            Info("[TRACK] TrackInterstitialAdClick");
            ForEachAdaptor("TrackInterstitialAdClick",
                           [&](AnalyticsAdaptor& a) { a.TrackInterstitialAdClick(context, adUnit); });
        });
    });
    ads.SubscribeInterstitialAdDismissed([this](S context, S adUnit) {
        Route("InterstitialAdDismissed", [&] {
            Info("[TRACK] TrackInterstitialAdDismiss");
            ForEachAdaptor("TrackInterstitialAdDismiss",
                           [&](AnalyticsAdaptor& a) { a.TrackInterstitialAdDismiss(context, adUnit); });
            // Ends the pause begun by the interstitial trigger, once the hooks have run.
            OnApplicationPause(false);
        });
    });
    // The interstitial request, load and failure events all carry a context, which is passed on as
    // the first argument.
    ads.SubscribeInterstitialAdRequested([this](S context, S adUnit, S keywords) {
        Route("InterstitialAdRequested", [&] {
            Info("[TRACK] TrackInterstitialAdRequested");
            ForEachAdaptor("TrackInterstitialAdRequested", [&](AnalyticsAdaptor& a) {
                a.TrackInterstitialAdRequested(context, adUnit, keywords);
            });
        });
    });
    ads.SubscribeInterstitialAdLoaded([this](S context, S adUnit) {
        Route("InterstitialAdLoaded", [&] {
            Info("[TRACK] TrackInterstitialAdLoaded");
            ForEachAdaptor("TrackInterstitialAdLoaded",
                           [&](AnalyticsAdaptor& a) { a.TrackInterstitialAdLoaded(context, adUnit); });
        });
    });
    // Unlike the rewarded failure, the hook takes three arguments: context, ad unit and reason.
    ads.SubscribeInterstitialAdFailed([this](S context, S adUnit, S reason) {
        Route("InterstitialAdFailed", [&] {
            Info("[TRACK] TrackInterstitialAdFailed");
            ForEachAdaptor("TrackInterstitialAdFailed", [&](AnalyticsAdaptor& a) {
                a.TrackInterstitialAdFailed(context, adUnit, reason);
            });
        });
    });
    // Banners have no context argument, and no banner handler here touches the pause state. The
    // trailing int is dropped again.
    ads.SubscribeBannerImpression([this](S network, S placement, double revenue, S adUnit, int) {
        Route("BannerImpression", [&] {
            Info("[TRACK] TrackBannerImpression");
            // The hook is TrackBannerAdImpression, while the other banner hooks have no Ad in
            // their names.
            ForEachAdaptor("TrackBannerAdImpression", [&](AnalyticsAdaptor& a) {
                a.TrackBannerAdImpression(network, placement, revenue, adUnit);
            });
        });
    });
    // The hook receives the ad unit first and then the keywords. Both are strings, so a swapped
    // order would still compile.
    ads.SubscribeBannerAdRequested([this](S adUnit, S keywords) {
        Route("BannerAdRequested", [&] {
            Info("[TRACK] TrackBannerRequested");
            ForEachAdaptor("TrackBannerRequested",
                           [&](AnalyticsAdaptor& a) { a.TrackBannerRequested(adUnit, keywords); });
        });
    });
    ads.SubscribeBannerAdLoaded([this](S adUnit) {
        Route("BannerAdLoaded", [&] {
            Info("[TRACK] TrackBannerLoaded");
            ForEachAdaptor("TrackBannerLoaded", [&](AnalyticsAdaptor& a) { a.TrackBannerLoaded(adUnit); });
        });
    });
    // Ad unit and reason are both strings too; their order has to match the hook's.
    ads.SubscribeBannerAdFailed([this](S adUnit, S reason) {
        Route("BannerAdFailed", [&] {
            Info("[TRACK] TrackBannerFailed");
            ForEachAdaptor("TrackBannerFailed",
                           [&](AnalyticsAdaptor& a) { a.TrackBannerFailed(adUnit, reason); });
        });
    });
    // The click's success flag stops here.
    ads.SubscribeBannerAdClicked([this](bool, S adUnit) {
        Route("BannerAdClicked", [&] {
            Info("[TRACK] TrackBannerClick");
            ForEachAdaptor("TrackBannerClick", [&](AnalyticsAdaptor& a) { a.TrackBannerClick(adUnit); });
        });
    });
}

// The event brings no data. OnRemoteConfigsFetched asks the A/B testing manager for the
// configuration itself when the event is raised, not at registration.
void AnalyticsManager::RegisterABTestingEvents() {
    NorvoGameManager::Instance()->ABTestingManager()->RemoteConfigsFetched().Add(
        [this] { Route("RemoteConfigsFetched", [this] { OnRemoteConfigsFetched(); }); });
}

// Consent arrives as enums and flags, so there is nothing to parse. Events with the Skip reason
// are subscribed like the others and filtered out in TrackConsentStatusChange.
void AnalyticsManager::RegisterConsentEvents() {
    NorvoGameManager::Instance()->ConsentManager()->ConsentApplied().Add(
        [this](ConsentChangeReason reason, ConsentApplicability applicability, bool analytics, bool ads) {
            // Capturing the handler's parameters by reference works because Route finishes before
            // the handler returns.
            Route("ConsentApplied", [&] { TrackConsentStatusChange(reason, applicability, analytics, ads); });
        });
}

// --- Game events ---

void AnalyticsManager::TrackHardcoreUserModel(const Data& data) {
    // Refers to the payload's own string. It must be present but is not checked to be a number.
    const std::string& probability = Item(data, 0);
    // The pairs are gathered once, and the adaptors share the same map.
    const AnalyticsFeatureValues values = FeatureValues(data);
    ForEachAdaptor("TrackHardcoreUserModel",
                   [&](AnalyticsAdaptor& a) { a.TrackHardcoreUserModel(probability, values); });
}

void AnalyticsManager::TrackHighValueUserModel(const Data& data) {
    // Reads its payload exactly as the hardcore model does; only the hook differs, so a change of
    // layout has to be made in both.
    const std::string& probability = Item(data, 0);
    const AnalyticsFeatureValues values = FeatureValues(data);
    ForEachAdaptor("TrackHighValueUserModel",
                   [&](AnalyticsAdaptor& a) { a.TrackHighValueUserModel(probability, values); });
}

void AnalyticsManager::TrackAdChurnModel(const Data& data) {
    // Takes the last index, so 5 means six items. It has to stay equal to the highest data[n]
    // below, where the subscript itself is not checked.
    Require(data, 5);
    ForEachAdaptor("TrackAdChurnModel", [&](AnalyticsAdaptor& a) {
        a.TrackAdChurnModel(data[0], data[1], data[2], data[3], data[4], data[5]);
    });
}

void AnalyticsManager::TrackAdChurnSegments(const Data& data) {
    // Index 3 for four items, matching the hook's four arguments.
    Require(data, 3);
    ForEachAdaptor("TrackAdChurnSegments",
                   [&](AnalyticsAdaptor& a) { a.TrackAdChurnSegments(data[0], data[1], data[2], data[3]); });
}

// Both items must read as integers even though the adaptors get the untouched strings: {"7", "x"}
// throws at the second read, so nothing is logged as info and no hook runs.
void AnalyticsManager::TrackLevelStart(const Data& data) {
    const int level = Int32(data, 0);
    const int segment = Int32(data, 1);
    Info("[TRACK] TrackLevelStart: level=" + std::to_string(level) + " segment=" + std::to_string(segment));
    ForEachAdaptor("TrackLevelStart", [&](AnalyticsAdaptor& a) { a.TrackLevelStart(data); });
}

void AnalyticsManager::TrackLevelComplete(const Data& data) {
    const int level = Int32(data, 0);
    // Reads a 32-bit value, so a total above 2147483647 is refused together with its event.
    const int coins = Int32(data, 1);
    Info("[TRACK] TrackLevelComplete: level=" + std::to_string(level) +
         " total coins=" + std::to_string(coins));
    ForEachAdaptor("TrackLevelComplete", [&](AnalyticsAdaptor& a) { a.TrackLevelComplete(data); });
}

void AnalyticsManager::TrackLevelFail(const Data& data) {
    const int level = Int32(data, 0);
    // The segment may have a fraction here; the same "2.5" in TrackLevelStart would be refused, as
    // that reads an integer.
    const float segment = Float(data, 1);
    // The float is formatted by the invariant helper rather than std::to_string, which follows the
    // C locale and might write a decimal comma.
    Info("[TRACK] TrackLevelFail: level=" + std::to_string(level) +
         " segment=" + NorvoExtensions::ToInvariantFixedPointString(segment));
    ForEachAdaptor("TrackLevelFail", [&](AnalyticsAdaptor& a) { a.TrackLevelFail(data); });
}

void AnalyticsManager::TrackCustomEvent(const Data& data) {
    // Item throws before Warning is called, so an event without an id leaves only Route's error
    // line.
    engine::Log::Warning("[TRACK] TrackCustomEvent: eventID=" + Item(data, 0));
    ForEachAdaptor("TrackCustomEvent", [&](AnalyticsAdaptor& a) { a.TrackCustomEvent(data); });
}

void AnalyticsManager::TrackLevelProgress(const Data& data) {
    // Demands an id and nothing more; what follows it is left for the adaptors to interpret.
    engine::Log::Warning("[TRACK] TrackLevelProgress: eventID=" + Item(data, 0));
    ForEachAdaptor("TrackLevelProgress", [&](AnalyticsAdaptor& a) { a.TrackLevelProgress(data); });
}

void AnalyticsManager::TrackLevelResumed(const Data& data) {
    // Logged at warning level, like the custom and progress events.
    engine::Log::Warning("[TRACK] TrackLevelResumed: eventID=" + Item(data, 0));
    ForEachAdaptor("TrackLevelResumed", [&](AnalyticsAdaptor& a) { a.TrackLevelResumed(data); });
}

void AnalyticsManager::TrackSessionStateUpdate(const Data& data) {
    // One check on the highest index covers all seven reads in the line below.
    Require(data, 6);
    Info("[TRACK] TrackSessionStateUpdate:sessionId=" + data[0] + ":sessionStartTime=" + data[1] +
         ":sessionEndTime=" + data[2] + ":sessionOnlineDuration=" + data[3] + ":sessionOfflineDuration=" +
         data[4] + ":sessionInactiveDuration=" + data[5] + ":sessionTotalDuration=" + data[6]);
    ForEachAdaptor("TrackSessionStateUpdate", [&](AnalyticsAdaptor& a) { a.TrackSessionStateUpdate(data); });
}

void AnalyticsManager::TrackLevelStateUpdate(const Data& data) {
    // Nine items, from the level id to the total duration. Times and durations stay text and are
    // not parsed.
    Require(data, 8);
    Info("[TRACK] TrackLevelStateUpdate:levelId=" + data[0] + ":attempNo=" + data[1] +
         ":levelStartTime=" + data[2] + ":levelEndTime=" + data[3] + ":levelStatus=" + data[4] +
         ":levelOnlineDuration=" + data[5] + ":levelOfflineDuration=" + data[6] +
         ":levelInactiveDuration=" + data[7] + ":levelTotalDuration=" + data[8]);
    ForEachAdaptor("TrackLevelStateUpdate", [&](AnalyticsAdaptor& a) { a.TrackLevelStateUpdate(data); });
}

void AnalyticsManager::TrackIAPRequested(const Data& data) {
    // Five items are the minimum. Because the hook takes the whole payload, longer ones pass
    // through complete.
    Require(data, 4);
    Info("[TRACK] IAP_Request: currencyCode=" + data[0] + " amount=" + data[1] + " item_type=" + data[2] +
         " item_id=" + data[3] + " cart_type=" + data[4]);
    ForEachAdaptor("TrackIAPRequested", [&](AnalyticsAdaptor& a) { a.TrackIAPRequested(data); });
}

// Item 0 is the store receipt: it goes to the adaptors, never to the log.
void AnalyticsManager::TrackIAPResponse(const Data& data) {
    // Seven items with the receipt first. A refusal by Require names only a count and a position,
    // so the receipt's text stays out of that error line too.
    Require(data, 6);
    Info("[TRACK] IAP_Response: currencyCode=" + data[1] + " amount=" + data[2] + " product_type=" + data[3] +
         " product_id=" + data[4] + " cart_type=" + data[5] + " status" + data[6]);
    ForEachAdaptor("TrackIAPResponse", [&](AnalyticsAdaptor& a) { a.TrackIAPResponse(data); });
}

void AnalyticsManager::TrackSubscriptionRequested(const Data& data) {
    // The request has no receipt, so its currency code sits at item 0, against item 1 in the
    // response.
    Require(data, 3);
    Info("[TRACK] Subscription_Request: currencyCode=" + data[0] + " amount=" + data[1] +
         " product_type=" + data[2] + " product_id" + data[3]);
    ForEachAdaptor("TrackSubscriptionRequested",
                   [&](AnalyticsAdaptor& a) { a.TrackSubscriptionRequested(data); });
}

// Item 0 is the store receipt: it goes to the adaptors, never to the log.
void AnalyticsManager::TrackSubscriptionResponse(const Data& data) {
    // Six items, one fewer than the purchase response, since a subscription has no cart type.
    Require(data, 5);
    Info("[TRACK] Subscription_Response: currencyCode=" + data[1] + " amount=" + data[2] +
         " product_type=" + data[3] + " product_id=" + data[4] + " status" + data[5]);
    ForEachAdaptor("TrackSubscriptionResponse",
                   [&](AnalyticsAdaptor& a) { a.TrackSubscriptionResponse(data); });
}

// Item 0 is the advertising id: it goes to the adaptors, never to the log.
void AnalyticsManager::TrackIDFAResponse(const Data& data) {
    // Three items. The tracking flag is passed and logged as text, so its spelling is not checked
    // here.
    Require(data, 2);
    Info("[TRACK] IDFA_Response: trackingEnabled=" + data[1] + " error:" + data[2]);
    ForEachAdaptor("TrackIDFAResponse",
                   [&](AnalyticsAdaptor& a) { a.TrackIDFAResponse(data[0], data[1], data[2]); });
}

void AnalyticsManager::TrackSessionStart(const Data& data) {
    // Requires five items while the line prints three; data[3] and data[4] are read only in the
    // hook call, and this check is what guards them.
    Require(data, 4);
    Info("[TRACK] TrackSessionStart | SDK Version:" + data[0] + " | Session ID:" + data[1] +
         " | Session Start Time: " + data[2]);
    ForEachAdaptor("TrackSessionStart", [&](AnalyticsAdaptor& a) {
        a.TrackSessionStart(data[0], data[1], data[2], data[3], data[4]);
    });
}

void AnalyticsManager::TrackSessionEnd(const Data& data) {
    // Item 3 is the duration here and is logged; item 4 goes to the hook only.
    Require(data, 4);
    Info("[TRACK] TrackSessionEnd | SDK Version:" + data[0] + " | Session ID:" + data[1] +
         " | Session End Time: " + data[2] + " | Session Duration: " + data[3]);
    ForEachAdaptor("TrackSessionEnd", [&](AnalyticsAdaptor& a) {
        a.TrackSessionEnd(data[0], data[1], data[2], data[3], data[4]);
    });
}

void AnalyticsManager::TrackSessionPause(const Data& data) {
    // Needs five items in the order TrackSessionEnd uses, with the pause time in place of the end
    // time.
    Require(data, 4);
    Info("[TRACK] TrackSessionPause | SDK Version:" + data[0] + " | Session ID:" + data[1] +
         " | Session Pause Time: " + data[2] + " | Session Duration: " + data[3]);
    ForEachAdaptor("TrackSessionPause", [&](AnalyticsAdaptor& a) {
        a.TrackSessionPause(data[0], data[1], data[2], data[3], data[4]);
    });
}

void AnalyticsManager::TrackSessionContinue(const Data& data) {
    // Index 5, not 4 as in the other session operations, because this hook takes a sixth argument.
    Require(data, 5);
    Info("[TRACK] TrackSessionContinue | SDK Version:" + data[0] + " | Session ID:" + data[1] +
         " | Session Continue Time: " + data[2] + " | Session Duration: " + data[3]);
    ForEachAdaptor("TrackSessionContinue", [&](AnalyticsAdaptor& a) {
        a.TrackSessionContinue(data[0], data[1], data[2], data[3], data[4], data[5]);
    });
}

void AnalyticsManager::TrackSignUp(const Data& data) {
    // Both items are passed separately, so anything after item 1 is dropped.
    Require(data, 1);
    Info("[TRACK] TrackSignUp | App Version:" + data[0] + " | Device Model:" + data[1]);
    ForEachAdaptor("TrackSignUp", [&](AnalyticsAdaptor& a) { a.TrackSignUp(data[0], data[1]); });
}

// An odd number of items after the id is a name without value: the whole event is refused.
void AnalyticsManager::TrackExternalEvent(const Data& data) {
    std::string line = "[TRACK] Track External Event | eventId:" + Item(data, 0);
    // Steps over name and value together. For {"e", "k", "v", "k2"} the pass at i=1 adds " | k:v";
    // at i=3 the name exists, but Item(data, 4) throws. FeatureValues would leave out such a
    // trailing name instead.
    for (std::size_t i = 1; i < data.size(); i += 2) {
        line += " | " + data[i] + ":" + Item(data, i + 1);
    }
    // Placed after the loop so that the line appears only for an event whose pairs are complete.
    Info(line);
    ForEachAdaptor("TrackExternalEvent", [&](AnalyticsAdaptor& a) { a.TrackExternalEvent(data); });
}

void AnalyticsManager::TrackNorvoConsentPopupOpened(const Data& data) {
    // Requires the open count but keeps it as text, so it is not checked to be a number.
    Info("[TRACK] Norvo_Consent_Popup_Opened: popupOpenCount=" + Item(data, 0));
    ForEachAdaptor("TrackNorvoConsentPopupOpened",
                   [&](AnalyticsAdaptor& a) { a.TrackNorvoConsentPopupOpened(data); });
}

void AnalyticsManager::TrackNorvoConsentPopupResult(const Data& data) {
    // The result is logged and forwarded as it came; only its presence is checked.
    Info("[TRACK] Norvo_Consent_Popup_Result: norvoConsentResult=" + Item(data, 0));
    ForEachAdaptor("TrackNorvoConsentPopupResult",
                   [&](AnalyticsAdaptor& a) { a.TrackNorvoConsentPopupResult(data); });
}

// Works with an empty payload, which is what SubscribeGame supplies when the event has none.
void AnalyticsManager::TrackATTPopupOpened(const Data&) {
    Info("[TRACK] ATT_Popup_Opened");
    ForEachAdaptor("TrackATTPopupOpened", [](AnalyticsAdaptor& a) { a.TrackATTPopupOpened(); });
}

void AnalyticsManager::TrackATTPopupResult(const Data& data) {
    // An event without a result is refused here, before the adaptors are called.
    Info("[TRACK] ATT_Popup_Result: attResult=" + Item(data, 0) + " ");
    ForEachAdaptor("TrackATTPopupResult", [&](AnalyticsAdaptor& a) { a.TrackATTPopupResult(data); });
}

void AnalyticsManager::TrackATTBypassed(const Data& data) {
    Info("[TRACK] ATT_Bypass_Result: attResult=" + Item(data, 0) + " ");
    // The label is the adaptor's hook name, which differs from this operation's name.
    ForEachAdaptor("TrackATTBypassResult", [&](AnalyticsAdaptor& a) { a.TrackATTBypassResult(data); });
}

// --- UI events ---

void AnalyticsManager::TrackSettingsSoundClick(const Data& data) {
    // The literal is wrapped in std::string because two character pointers cannot be added.
    // Boolean also acts as the check: " TRUE " is logged as True, while "1" throws and the click
    // is not tracked.
    Info(std::string("[TRACK] TrackSettingsSoundClick: status=") + TrueFalse(Boolean(data, 0)));
    ForEachAdaptor("TrackSettingsSoundClick", [&](AnalyticsAdaptor& a) { a.TrackSettingsSoundClick(data); });
}

void AnalyticsManager::TrackSettingsVibrationClick(const Data& data) {
    // The log shows the normalised flag, but the adaptors receive the item as it was spelled in
    // the payload.
    Info(std::string("[TRACK] TrackSettingsVibrationClick: status=") + TrueFalse(Boolean(data, 0)));
    ForEachAdaptor("TrackSettingsVibrationClick",
                   [&](AnalyticsAdaptor& a) { a.TrackSettingsVibrationClick(data); });
}

void AnalyticsManager::TrackSettingsGDPRClick(const Data& data) {
    // There is no item to check, so the click is tracked even with an empty payload.
    Info("[TRACK] TrackSettingsGDPRClick");
    ForEachAdaptor("TrackSettingsGDPRClick", [&](AnalyticsAdaptor& a) { a.TrackSettingsGDPRClick(data); });
}

void AnalyticsManager::TrackConsentPopupOpened(const Data& data) {
    // Only this string goes on to the adaptors, by reference into the payload, not the payload
    // itself.
    const std::string& reason = Item(data, 0);
    Info("[TRACK] TrackConsentPopupOpened | Open Reason: " + reason);
    ForEachAdaptor("TrackConsentPopupOpen", [&](AnalyticsAdaptor& a) { a.TrackConsentPopupOpen(reason); });
}

// --- A/B testing and consent ---

void AnalyticsManager::OnRemoteConfigsFetched() {
    Info("[REMOTE CONF] configs are fetched. Event will be fired.");
    // Read once ahead of the loop so that the adaptors get the same configuration text, wrapped as
    // payload because the hook expects that type.
    const Data config{NorvoGameManager::Instance()->ABTestingManager()->GetRemoteConfigJSON()};
    ForEachAdaptor("TrackRemoteConfigValues",
                   [&](AnalyticsAdaptor& a) { a.TrackRemoteConfigValues(config); });
}

void AnalyticsManager::TrackConsentStatusChange(ConsentChangeReason reason,
                                                ConsentApplicability applicability, bool analyticsConsent,
                                                bool adConsent) {
    // Tested before anything else: consent already collected is only being applied again, and
    // sending it would report a change that did not happen.
    if (reason == ConsentChangeReason::Skip) {
        Info("[TRACK] Applying already collected consent, skipping analytics event.");
        return;
    }
    // The names are string_views and are turned into std::string so that they can be joined with
    // +.
    Info("[TRACK] TrackConsentStatusChange | Reason: " + std::string(ToString(reason)) +
         " | Applicability: " + std::string(ToString(applicability)) +
         " | Analytics Consent: " + TrueFalse(analyticsConsent) + " | Ad Consent: " + TrueFalse(adConsent));
    ForEachAdaptor("TrackConsentStatusChange", [&](AnalyticsAdaptor& a) {
        a.TrackConsentStatusChange(reason, applicability, analyticsConsent, adConsent);
    });
}

// --- Operations no event reaches ---

void AnalyticsManager::TrackResourceProgression(int amount) {
    Info("[TRACK] TrackResourceProgression: amount=" + std::to_string(amount));
    ForEachAdaptor("TrackResourceProgression",
                   [&](AnalyticsAdaptor& a) { a.TrackResourceProgression(amount); });
}

void AnalyticsManager::TrackResourceAd(int amount) {
    // As with the progression, the amount is used as given; zero and negative values are passed on
    // too.
    Info("[TRACK] TracResourceAd: amount=" + std::to_string(amount));
    ForEachAdaptor("TrackResourceAd", [&](AnalyticsAdaptor& a) { a.TrackResourceAd(amount); });
}

void AnalyticsManager::TrackAdRequestTimeout(const Data& data) {
    // This operation is called directly, without a subscription's Route around it, so it brings
    // its own to turn a bad ad type into an error line.
    Route("TrackAdRequestTimeout", [&] {
        // Parsed once, outside the hook lambda, so a bad name is refused before the first adaptor
        // is called.
        const AdType adType = ParseAdType(data);
        ForEachAdaptor("TrackAdRequestTimeout",
                       [&](AnalyticsAdaptor& a) { a.TrackAdRequestTimeout(adType); });
    });
}

void AnalyticsManager::TrackFakeNativeConsentPopupOpened(const Data&) {
    // The payload is ignored, so no read can throw and no Route is opened.
    Info("[TRACK] Fake_Popup_Opened");
    ForEachAdaptor("TrackFakeNativeConsentPopupOpened",
                   [](AnalyticsAdaptor& a) { a.TrackFakeNativeConsentPopupOpened(); });
}

void AnalyticsManager::TrackFakeNativeConsentPopupResult(const Data& data) {
    // Needs its own Route because reading item 0 throws for an empty payload.
    Route("TrackFakeNativeConsentPopupResult", [&] {
        Info("[TRACK] Fake_Popup_Result: attResult=" + Item(data, 0) + " ");
        ForEachAdaptor("TrackFakeNativeConsentPopupResult",
                       [&](AnalyticsAdaptor& a) { a.TrackFakeNativeConsentPopupResult(data); });
    });
}

}  // namespace norvo

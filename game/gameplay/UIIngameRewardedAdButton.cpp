/*
 * Turns a button click into a rewarded-ad request and settles it in Update. The click subscribes
 * to the ad module, resets the flags and shows the ad; the two callbacks set flags for the
 * matching context. Once the finished flag is seen, Update ends the request, unsubscribes and
 * gives the reward if it was earned.
 */
#include "game/gameplay/UIIngameRewardedAdButton.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "framework/core/GameState.h"
#include "framework/core/IAdManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/IGameStateManager.h"
#include "framework/core/IntegrationEvents.h"
#include "framework/core/NorvoGameManager.h"

namespace quendle {
namespace {

constexpr const char* SkipLevelContext = "SkipLevel";

}  // namespace

void UIIngameRewardedAdButton::Awake() {
    _button = engine::ObjectRef<engine::Button>(GetComponent<engine::Button>());
    if (_button) {
        _clickToken = _button->OnClick().Add(this, &UIIngameRewardedAdButton::OnRewardedAdButtonClicked);
    }
}

void UIIngameRewardedAdButton::OnRewardedAdButtonClicked() {
    if (developmentMode) {
        GiveReward();
        return;
    }
    // A second click during a request would overwrite the tokens, and the first pair of
    // subscriptions could no longer be removed.
    if (waitingForDismissal) {
        return;
    }
    norvo::IAdManager* ads = AdModule();
    if (ads == nullptr) {
        engine::Log::Warning("Rewarded ad button: the framework's ad module is missing");
        return;
    }
    _rewardedToken =
        ads->SubscribeRewardedAdRewarded([this](const std::string& context, const std::string& unit) {
            HandleOnRewardedAdRewarded(context, unit);
        });
    _finishedToken =
        ads->SubscribeRewardedAdFinished([this](const std::string& context, const std::string& unit) {
            HandleOnRewardedAdFinished(context, unit);
        });
    // The flags are reset before the ad is shown, because a callback may arrive during that call
    // and its result would otherwise be wiped.
    waitingForDismissal = true;
    rewarded = false;
    finished = false;
    ads->ShowRewardedAd(rewardedAdContext);
}

void UIIngameRewardedAdButton::HandleOnRewardedAdRewarded(const std::string& context, const std::string&) {
    // Ads shown elsewhere report through the same events, so other contexts are ignored.
    if (context == rewardedAdContext) {
        rewarded = true;
    }
}

void UIIngameRewardedAdButton::HandleOnRewardedAdFinished(const std::string& context, const std::string&) {
    if (context == rewardedAdContext) {
        finished = true;
    }
}

// Since both flags are read here and not in the callbacks, a reward reported just after the
// finish, but before this frame's check, still counts.
void UIIngameRewardedAdButton::Update() {
    if (!waitingForDismissal || !finished) {
        return;
    }
    waitingForDismissal = false;
    // The request is over: later ads are not this button's business.
    Unsubscribe();
    // The result is copied and the flags cleared before the reward is given, so the button is
    // already ready for a new request by then.
    const bool earned = rewarded;
    rewarded = false;
    finished = false;
    if (earned) {
        GiveReward();
    }
}

void UIIngameRewardedAdButton::GiveReward() {
    // A context other than "SkipLevel" ends without any reward.
    if (rewardedAdContext != SkipLevelContext) {
        return;
    }
    norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    if (host == nullptr || host->GameStateManager() == nullptr || host->GameEventManager() == nullptr) {
        engine::Log::Warning("Rewarded ad button: the framework is missing, the skip-level reward is lost");
        return;
    }
    host->GameStateManager()->SetCurrentState(norvo::GameState::GameOverVictory);
    host->GameEventManager()->IntegrationEvents().SkipLevelRewardApplied();
}

void UIIngameRewardedAdButton::OnDestroy() {
    // The ad callbacks capture this, so they must be gone before the component is.
    Unsubscribe();
    if (_button) {
        _button->OnClick().Remove(_clickToken);
    }
}

norvo::IAdManager* UIIngameRewardedAdButton::AdModule() const {
    // A manager set by SetAdManager takes precedence over the host's.
    if (_adManager != nullptr) {
        return _adManager;
    }
    const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    return host != nullptr ? host->AdManager() : nullptr;
}

void UIIngameRewardedAdButton::Unsubscribe() {
    norvo::IAdManager* ads = AdModule();
    if (ads != nullptr) {
        if (_rewardedToken.IsValid()) {
            ads->UnsubscribeRewardedAdRewarded(_rewardedToken);
        }
        if (_finishedToken.IsValid()) {
            ads->UnsubscribeRewardedAdFinished(_finishedToken);
        }
    }
    // Cleared even when no ad module is found, so a later call does not try to remove the same
    // subscriptions.
    _rewardedToken = {};
    _finishedToken = {};
}

}  // namespace quendle

/*
 * Keeps a button's enabled state in step with whether a rewarded ad can be shown, and passes its
 * clicks to the controller's active screen. Start gives up and destroys the component when the
 * button or an initialised controller is missing; otherwise it hooks the click and starts
 * WaitForInit. From then on ad loaded and ad failed events lead to
 * SetRewardedButtonInteractability, which asks for the current state afresh instead of relying on
 * the event.
 */
#include "framework/economy_ui/older_economics/NorvoRewardedButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/Toggle.h"
#include "framework/economy_ui/older_economics/EconomicsFramework.h"
#include "framework/economy_ui/older_economics/GameEconomicsController.h"

namespace NorvoExternals::NorvoGameEconomics {

// Finds the button on first use and keeps it. The loading toggle is made non-interactable at the
// same time, since it only displays a state and should not react to taps.
engine::Button* NorvoRewardedButton::GetRewardedButton() {
    if (_rewardedButton == nullptr) {
        _rewardedButton = GetGameObject().GetComponent<engine::Button>();
        if (_loadingToggle != nullptr) {
            _loadingToggle->SetInteractable(false);
        }
    }
    return _rewardedButton;
}

// Development mode counts as ready even without an ad manager. The toggle shows the opposite of
// the button: not ready means button off and toggle on.
void NorvoRewardedButton::SetRewardedButtonInteractability() {
    engine::Button* button = GetRewardedButton();
    if (button == nullptr) {
        return;
    }
    const GameEconomicsController* controller = GameEconomicsController::Instance();
    const norvo::IAdManager* ads = EconomicsFramework::Ads();
    const bool ready = (controller != nullptr && controller->DevelopmentMode()) ||
                       (ads != nullptr && ads->RewardedAdReadyToShow());
    button->SetInteractable(ready);
    if (_loadingToggle != nullptr) {
        _loadingToggle->SetIsOn(!ready);
    }
}

// Refreshes on enabling, so the button does not keep a state from before it was hidden. Without a
// controller it is left as it is.
void NorvoRewardedButton::OnEnable() {
    if (GameEconomicsController::Instance() != nullptr) {
        SetRewardedButtonInteractability();
    }
}

void NorvoRewardedButton::Start() {
    engine::Button* button = GetRewardedButton();
    if (button == nullptr) {
        engine::Log::Error(std::string(LOG_TAG) +
                           " Add a button component to this object. Destroying myself 3...2..1.");
        GetWorld().Destroy(*this);
        // The return is needed: the code below uses the button, which is null here.
        return;
    }
    const GameEconomicsController* controller = GameEconomicsController::Instance();
    if (controller == nullptr || !controller->IsInitCompleted()) {
        engine::Log::Error(std::string(LOG_TAG) +
                           " Game economics module is not initialized. Destroying myself 3...2..1.");
        GetWorld().Destroy(*this);
        return;
    }
    button->OnClick().Add([this] { OnRewardedButtonClicked(); });
    StartRoutine(WaitForInit());
}

engine::Routine NorvoRewardedButton::WaitForInit() {
    co_await engine::WaitUntil([] {
        const GameEconomicsController* controller = GameEconomicsController::Instance();
        return controller != nullptr && controller->IsInitCompleted();
    });
    // Refreshing before subscribing covers an ad that loaded earlier, whose event has already
    // passed.
    SetRewardedButtonInteractability();
    if (norvo::IAdManager* ads = EconomicsFramework::Ads()) {
        _loadedListener = ads->SubscribeRewardedAdLoaded(
            [this](const std::string&) { SetRewardedButtonInteractability(); });
        _failedListener = ads->SubscribeRewardedAdFailed(
            [this](const std::string&, const std::string&) { SetRewardedButtonInteractability(); });
    }
}

// Both callbacks capture this component, so they must not outlive it.
void NorvoRewardedButton::OnDestroy() {
    if (norvo::IAdManager* ads = EconomicsFramework::Ads()) {
        ads->UnsubscribeRewardedAdLoaded(_loadedListener);
        ads->UnsubscribeRewardedAdFailed(_failedListener);
    }
}

// With no active screen the tap does nothing.
void NorvoRewardedButton::OnRewardedButtonClicked() {
    const GameEconomicsController* controller = GameEconomicsController::Instance();
    if (IGameEconomicsScreen* screen = controller != nullptr ? controller->ActiveScreen() : nullptr) {
        screen->OnRewardedButtonClicked();
    }
}

// The A key flips the toggle alone. The button keeps its state, and the next refresh sets the
// toggle again.
void NorvoRewardedButton::Update() {
    if (_loadingToggle != nullptr && engine::Input::GetKeyDown(engine::KeyCode::A)) {
        _loadingToggle->SetIsOn(!_loadingToggle->IsOn());
    }
}

}  // namespace NorvoExternals::NorvoGameEconomics

/*
 * Fills the arena badge once in Start from the rank controller and then reacts to input: it
 * shrinks while pressed, springs back on release and opens the rank information on a click. Press
 * and release share one tween handle, so each first ends what the other left running.
 */
#include "game/social/RankButton.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/PopupController.h"
#include "game/social/RankController.h"

namespace quendle {

void RankButton::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _popupController = locator->PopupController;
        _rankController = locator->RankController;
        _userController = locator->UserController;
        _audioController = locator->AudioController;
    }
    const RankController* ranks = _rankController.Get();
    // Without a rank controller the label falls back to "Arena 1" and the image keeps its sprite.
    const int order = ranks != nullptr ? ranks->GetCurrentRankOrder() : 1;
    if (engine::Image* image = RankImage.Get(); image != nullptr && ranks != nullptr) {
        image->SetSprite(ranks->GetRankBadge(order));
    }
    if (engine::Text* name = RankName.Get()) {
        name->SetText("Arena " + std::to_string(order));
    }
}

void RankButton::OnPointerDown() {
    _pressAnimation.Kill();
    _pressAnimation =
        engine::Tweens::Scale(GetGameObject().GetTransform(), PressedScale, PressSeconds).Handle();
}

void RankButton::OnPointerUp() {
    // Has to come before the reset; a press animation still running would shrink the badge again.
    _pressAnimation.Kill();
    GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void RankButton::OnClick() {
    if (AudioController* audio = _audioController.Get()) {
        audio->PlayOneShot(audio->AudioOpen);
    }
    if (PopupController* popups = _popupController.Get()) {
        popups->ShowRankInfoPage();
    }
}

void RankButton::ArrangeProgress(float oldProgress, float newProgress, std::function<void()> onComplete) {
    engine::Image* fill = RankProgress.Get();
    // Without a fill image nothing is animated and onComplete is not called.
    if (fill == nullptr) {
        return;
    }
    // Set at once so that the old value shows during the delay; onComplete follows about 1.25 s
    // after the call.
    fill->SetFillAmount(oldProgress);
    engine::Tweens::FillAmount(*fill, newProgress, 1.0f)
        .SetDelay(0.25f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([onComplete = std::move(onComplete)] {
            // Calling an empty std::function would throw, so the callback may be left out.
            if (onComplete) {
                onComplete();
            }
        });
}

void RankButton::ArrangeProgress(float progressAmount) {
    if (engine::Image* fill = RankProgress.Get()) {
        fill->SetFillAmount(progressAmount);
    }
}

}  // namespace quendle

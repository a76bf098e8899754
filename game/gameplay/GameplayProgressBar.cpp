/*
 * Turns the field's hit points into the width of a mask and animates it. Init subscribes to the
 * field's health event, each event starts a tween to the newly computed size, and OnDestroy ends
 * the subscription.
 */
#include "game/gameplay/GameplayProgressBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/field/LevelController.h"

namespace quendle {

engine::Vector2 GameplayProgressBar::MaskSize(int total, int current) {
    // With 50 of 200 left, done is 0.75 and the width 0.75 * 3716 + 107 = 2894. A total of 0
    // counts as no progress.
    const float done = total > 0 ? static_cast<float>(total - current) / static_cast<float>(total) : 0.0f;
    return {done * MaskFullWidth + MaskMinWidth, MaskHeight};
}

void GameplayProgressBar::Init(LevelController& levelController) {
    _levelController = levelController;
    GetGameObject().SetActive(true);
    // The callback holds this, so the token is kept for OnDestroy to remove.
    _healthToken = levelController.OnHealthUpdated.Add([this] { OnHealthUpdated(); });
    if (CurrentLevelText) {
        CurrentLevelText->SetText(std::to_string(levelController.Level));
    }
    if (NextLevelText) {
        NextLevelText->SetText(std::to_string(levelController.Level + 1));
    }
}

void GameplayProgressBar::OnHealthUpdated() {
    const LevelController* field = _levelController.Get();
    if (field == nullptr) {
        return;
    }
    if (ProgressMask) {
        engine::Tweens::SizeDelta(*ProgressMask, MaskSize(field->TotalHealth(), field->CurrentHealth()),
                                  TweenSeconds)
            .SetEase(engine::Ease::OutQuad);
    }
    if (field->CurrentHealth() == 0 && NextLevelBall) {
        // The delay equals the mask's tween time, so the ball starts to light up only when the bar
        // is full.
        engine::Tweens::Fade(*NextLevelBall, 1.0f, TweenSeconds).SetDelay(TweenSeconds);
    }
}

void GameplayProgressBar::OnDestroy() {
    if (LevelController* field = _levelController.Get()) {
        field->OnHealthUpdated.Remove(_healthToken);
    }
}

}  // namespace quendle

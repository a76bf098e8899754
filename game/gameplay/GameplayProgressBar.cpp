#include "game/gameplay/GameplayProgressBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace quendle {

engine::Vector2 GameplayProgressBar::MaskSize(int total, int current) {
    const float done = total > 0 ? static_cast<float>(total - current) / static_cast<float>(total) : 0.0f;
    return {done * MaskFullWidth + MaskMinWidth, MaskHeight};
}

void GameplayProgressBar::Init(int level) {
    GetGameObject().SetActive(true);
    if (CurrentLevelText) {
        CurrentLevelText->SetText(std::to_string(level));
    }
    if (NextLevelText) {
        NextLevelText->SetText(std::to_string(level + 1));
    }
}

void GameplayProgressBar::OnHealthUpdated(int total, int current) {
    if (ProgressMask) {
        engine::Tweens::SizeDelta(*ProgressMask, MaskSize(total, current), TweenSeconds)
            .SetEase(engine::Ease::OutQuad);
    }
    if (current == 0 && NextLevelBall) {
        engine::Tweens::Fade(*NextLevelBall, 1.0f, TweenSeconds).SetDelay(TweenSeconds);
    }
}

}  // namespace quendle

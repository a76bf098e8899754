/*
 * Plays the change from one arena to the next in two stages. StartCelebration fills in both
 * arenas, shows the screen and runs the progress bar to full, after which the button appears. The
 * button's click handler fades the screen and the old arena out while the new one scales up, then
 * runs the callback that StartCelebration stored. Widgets that are not set are skipped.
 */
#include "game/social/RankupCelebrationUI.h"

#include <string>
#include <utility>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/social/RankController.h"

namespace quendle {
namespace {

void ShowArena(const RankController& ranks, int order, engine::Image* badge, engine::Text* name) {
    if (badge != nullptr) {
        badge->SetSprite(ranks.GetRankBadge(order));
    }
    if (name != nullptr) {
        name->SetText("Arena " + std::to_string(order));
    }
}

}  // namespace

void RankupCelebrationUI::StartCelebration(std::function<void()> onComplete) {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _rankController = locator->RankController;
    }
    if (const RankController* ranks = _rankController.Get()) {
        const int current = ranks->GetCurrentRankOrder();
        // The trophy count must already have reached the new arena: at current arena 7 this shows
        // Arena 6 as the old one and Arena 7 as the new one.
        ShowArena(*ranks, current - 1, OldRankImage.Get(), OldRankName.Get());
        ShowArena(*ranks, current, NewRankImage.Get(), NewRankName.Get());
    }
    engine::RectTransform* button = RankupButton.Get();
    if (button != nullptr) {
        button->GetGameObject().SetActive(false);
        // Zero scale lets the button grow from nothing once the bar is full.
        button->GetGameObject().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    if (engine::Image* fill = RankProgress.Get()) {
        fill->SetFillAmount(0.8f);
        // The tween ends about 1.25 seconds from now, so the button is held by reference and
        // looked up again then.
        const engine::ObjectRef<engine::RectTransform> shown(button);
        engine::Tweens::FillAmount(*fill, 1.0f, 1.0f)
            .SetDelay(0.25f)
            .SetEase(engine::Ease::OutSine)
            .OnComplete([shown] {
                if (engine::RectTransform* target = shown.Get()) {
                    target->GetGameObject().SetActive(true);
                    engine::Tweens::Scale(target->GetGameObject().GetTransform(), 1.0f, 0.4f)
                        .SetEase(engine::Ease::OutSine);
                }
            });
    }
    GetGameObject().SetActive(true);
    if (engine::CanvasGroup* screen = ScreenGroup.Get()) {
        screen->SetAlpha(1.0f);
        screen->SetInteractable(true);
        screen->SetBlocksRaycasts(true);
    }
    _onComplete = std::move(onComplete);
}

void RankupCelebrationUI::OnRankupButtonClicked() {
    if (engine::CanvasGroup* screen = ScreenGroup.Get()) {
        // Input goes off before the fade starts, so a second click during its 0.6 seconds cannot
        // run this handler again.
        screen->SetInteractable(false);
        screen->SetBlocksRaycasts(false);
        const engine::ObjectRef<engine::GameObject> self(GetGameObject());
        engine::Tweens::Fade(*screen, 0.0f, 0.6f).OnComplete([self] {
            if (engine::GameObject* object = self.Get()) {
                object->SetActive(false);
            }
        });
    }
    for (engine::ParticleSystem* particles : {RayParticles.Get(), SandParticles.Get()}) {
        if (particles != nullptr) {
            particles->Stop();
        }
    }
    if (engine::CanvasGroup* old = OldRankArea.Get()) {
        engine::Tweens::Fade(*old, 0.0f, 0.5f).SetEase(engine::Ease::OutSine);
    }
    engine::CanvasGroup* area = NewRankArea.Get();
    // Without the new arena's area there is no tween to wait for, so the callback runs at once.
    if (area == nullptr) {
        if (_onComplete) {
            _onComplete();
        }
        return;
    }
    engine::Tweens::Fade(*area, 1.0f, 0.5f).SetEase(engine::Ease::OutSine);
    const engine::ObjectRef<engine::CanvasGroup> newArea(area);
    engine::Tweens::Scale(area->GetGameObject().GetTransform(), 1.0f, 0.6f)
        .SetEase(RankUpEase)
        .OnComplete([newArea, onComplete = _onComplete] {
            if (engine::CanvasGroup* target = newArea.Get()) {
                target->GetGameObject().SetActive(false);
            }
            if (onComplete) {
                onComplete();
            }
        });
}

}  // namespace quendle

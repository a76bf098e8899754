/*
 * Animates a popup in and out and gives subclasses empty hooks to fill. Show records the canvas
 * group and whether the popup scaled in, and Hide reads both to reverse the same animations.
 * ClosePopup goes through the controller, which in turn calls Hide on its active popup.
 */
#include "game/meta/popups/Popup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/PopupController.h"

namespace quendle {

void Popup::ClosePopup(bool closeDark, std::function<void()> onClose) {
    ControllerManager* locator = ControllerManager::Instance();
    if (locator == nullptr || !locator->PopupController) {
        engine::Log::Error("[Popup] no popup controller to close " + Name() + " with");
        return;
    }
    locator->PopupController->CloseActivePopup(closeDark, std::move(onClose));
}

void Popup::ArrangePopup(PopupArgs&) {}

void Popup::OnPopupScaleCompleted() {}

void Popup::OnPopupHideStarted() {}

engine::CanvasGroup& Popup::CanvasGroupOfObject() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        return *group;
    }
    // A template without a canvas group still fades: it gets one.
    engine::Log::Warning("[Popup] " + Name() + " has no canvas group; one is added for its fades");
    return GetGameObject().AddComponent<engine::CanvasGroup>();
}

void Popup::Show(bool scale) {
    _scale = scale;
    engine::CanvasGroup& group = CanvasGroupOfObject();
    _canvasGroup = group;
    group.SetAlpha(0.0f);
    engine::Tweens::Fade(group, 1.0f, ShowDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(engine::TweenClock::Unscaled);
    // The tween sets only the end scale, so the controller zeroes the scale before it calls Show;
    // a template already at 1 would not grow.
    if (scale) {
        engine::Tweens::Scale(GetTransform(), 1.0f, ShowDuration)
            .SetEase(engine::Ease::OutQuad)
            .SetUpdate(engine::TweenClock::Unscaled)
            .OnComplete([this] { OnPopupScaleCompleted(); });
    }
}

void Popup::Hide(std::function<void()> onComplete) {
    OnPopupHideStarted();
    // A popup closed while it is still coming in stops coming in.
    engine::Tweens::Kill(GetTransform());
    if (_canvasGroup) {
        engine::Tweens::Kill(*_canvasGroup);
    }
    if (_scale) {
        engine::Tweens::Scale(GetTransform(), 0.0f, HideDuration)
            .SetEase(engine::Ease::InQuad)
            .SetUpdate(engine::TweenClock::Unscaled);
    }
    // The stored group is empty when Show has not run, so it is looked up again.
    engine::CanvasGroup& group = _canvasGroup ? *_canvasGroup : CanvasGroupOfObject();
    // The completion hangs on the fade because the fade runs for every popup, while the scale
    // tween depends on _scale.
    engine::Tweens::Fade(group, 0.0f, HideDuration)
        .SetEase(engine::Ease::InQuad)
        .SetUpdate(engine::TweenClock::Unscaled)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            // The completion runs before the destroy because FinishClose compares this popup with
            // the active one and needs it still alive.
            if (onComplete) {
                onComplete();
            }
            engine::Object::Destroy(&GetGameObject());
        });
}

void Popup::PlayClickButtonAudio() {
    ControllerManager* locator = ControllerManager::Instance();
    if (locator == nullptr || !locator->AudioController) {
        return;
    }
    locator->AudioController->PlayOneShot(locator->AudioController->AudioOpen);
}

}  // namespace quendle

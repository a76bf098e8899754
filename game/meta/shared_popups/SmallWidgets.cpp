/*
 * Holds the behaviour of small, independent UI components: moving an icon on press, shifting a
 * layout on narrow screens, spinning an effect, starting an animation, resetting button scales and
 * opening links. They do their work in engine callbacks and look up optional references first, so
 * an unassigned one is skipped.
 */
#include "game/meta/shared_popups/SmallWidgets.h"

#include <cmath>
#include <initializer_list>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/QuendleUtil.h"
#include "game/meta/shared_popups/PopupLinks.h"

namespace quendle {
namespace {

// Null entries are skipped, so callers can pass references straight from Get without checking
// them.
void FullSize(std::initializer_list<engine::RectTransform*> parts) {
    for (engine::RectTransform* part : parts) {
        if (part != nullptr) {
            part->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
}

}  // namespace

// An assigned iconImage replaces whatever iconTransform held; without one, a transform assigned
// directly stays in use.
void UIButtonIconPosition::Start() {
    if (engine::Image* image = iconImage.Get()) {
        iconTransform = image->GetComponent<engine::RectTransform>();
    }
}

void UIButtonIconPosition::OnPointerDown(engine::PointerEventData&) {
    // A second press before the release is ignored. The release has no such guard and puts the
    // icon back in any case.
    if (_pressed) {
        return;
    }
    _pressed = true;
    if (engine::RectTransform* icon = iconTransform.Get()) {
        icon->SetAnchoredPosition(anchoredPositionPressed);
    }
}

void UIButtonIconPosition::OnPointerUp(engine::PointerEventData&) {
    _pressed = false;
    if (engine::RectTransform* icon = iconTransform.Get()) {
        icon->SetAnchoredPosition(anchoredPositionNormal);
    }
}

void AspectRatioUIArranger::Awake() {
    if (QuendleUtil::AspectRatio() >= MinAspectRatio) {
        return;
    }
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        // Added to the current position, so it must happen only once; with an offset of 50, a y of
        // 1 becomes 51.
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Offset);
    }
}

void UIRewardEntryBurstEffect::Update() {
    // Scaling by the frame time keeps the speed the same at any frame rate.
    GetTransform().Rotate(DegreesPerSecond * static_cast<float>(engine::Time::DeltaTime()));
}

void ClockUI::Start() {
    StartRoutine(PlayOnTheSecond(), "PlayOnTheSecond");
}

double ClockUI::WaitBeforePlay(double realtime) {
    const double wait = realtime - std::floor(realtime) - Lead;
    return wait > 0.0 ? wait : 0.0;
}

engine::Routine ClockUI::PlayOnTheSecond() {
    if (const double wait = WaitBeforePlay(engine::Time::RealtimeSinceStartup()); wait > 0.0) {
        co_await engine::WaitForSecondsRealtime(wait);
    }
    if (engine::Animator* animator = ClockAnimator.Get()) {
        animator->Play("Play");
    }
}

void UIRateUsPopupAnimations::Start() {
    FullSize({iconTransform.Get(), yesButtonTransform.Get(), noButtonTransform.Get()});
}

void UIRateUsFeeedbackPopupAnimations::Start() {
    FullSize({iconTransform.Get(), okButtonTransform.Get()});
}

void URLOpener::OpenURL(const std::string& url) {
    engine::Display::OpenURL(url);
}

std::string UIRateUsPopup::StorePage() {
    // Read from the current settings at each call, so a later change of the identifier takes
    // effect.
    return "market://details?id=" + engine::Settings::Current<PopupLinks>().appIdentifier;
}

void UITapToPlayAnimation::Start() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        _rectTransform = *rect;
    }
    // Recorded even when the object has no RectTransform; only the reference then stays unset.
    _startLocalPosition = GetTransform().LocalPosition();
}

void UIRateUsPopup::OnRateUsAccepted() {
    engine::Display::OpenURL(StorePage());
}

}  // namespace quendle

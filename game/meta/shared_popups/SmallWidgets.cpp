#include "game/meta/shared_popups/SmallWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/QuendleUtil.h"
#include "game/meta/shared_popups/PopupLinks.h"

namespace quendle {

void UIButtonIconPosition::Start() {
    if (engine::Image* image = iconImage.Get()) {
        iconTransform = image->GetComponent<engine::RectTransform>();
    }
}

void UIButtonIconPosition::OnPointerDown(engine::PointerEventData&) {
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
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Offset);
    }
}

void UIRewardEntryBurstEffect::Update() {
    GetTransform().Rotate(DegreesPerSecond * static_cast<float>(engine::Time::DeltaTime()));
}

void URLOpener::OpenURL(const std::string& url) {
    engine::Display::OpenURL(url);
}

std::string UIRateUsPopup::StorePage() {
    return "market://details?id=" + engine::Settings::Current<PopupLinks>().appIdentifier;
}

void UIRateUsPopup::OnRateUsAccepted() {
    engine::Display::OpenURL(StorePage());
}

}  // namespace quendle

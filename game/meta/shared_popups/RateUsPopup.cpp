/*
 * Sets the rate-us popups' icon and buttons to full scale at start, and opens the store page built
 * from the configured app identifier.
 */
#include "game/meta/shared_popups/RateUsPopup.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/shared_popups/PopupLinks.h"

namespace quendle {
namespace {

// Unset parts are passed over, so the callers can hand in references that may be null.
void FullSize(std::initializer_list<engine::RectTransform*> parts) {
    for (engine::RectTransform* part : parts) {
        if (part != nullptr) {
            part->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
}

}  // namespace

void UIRateUsPopupAnimations::Start() {
    FullSize({iconTransform.Get(), yesButtonTransform.Get(), noButtonTransform.Get()});
}

void UIRateUsFeeedbackPopupAnimations::Start() {
    FullSize({iconTransform.Get(), okButtonTransform.Get()});
}

std::string UIRateUsPopup::StorePage() {
    return "market://details?id=" + engine::Settings::Current<PopupLinks>().appIdentifier;
}

void UIRateUsPopup::OnRateUsAccepted() {
    engine::Display::OpenURL(StorePage());
}

}  // namespace quendle

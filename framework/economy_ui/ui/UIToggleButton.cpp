/*
 * Flips isOn on a toggle and redraws the icon, if one is set, both then and on Awake.
 */
#include "framework/economy_ui/ui/UIToggleButton.h"

#include "engine/ui/Image.h"

namespace norvo {

void UIToggleButton::Awake() {
    ShowState();
}

void UIToggleButton::OnToggle() {
    isOn = !isOn;
    ShowState();
}

void UIToggleButton::ShowState() {
    if (icon != nullptr) {
        icon->SetSprite(isOn ? onSprite : offSprite);
    }
}

}  // namespace norvo

/*
 * Passes the presses of one palette button to the panel found among its parents, listening only
 * while the item is enabled.
 */
#include "game/designer/CreateItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/designer/CreateModePanelUI.h"

namespace quendle {

void CreateItem::Awake() {
    _createModePanelUI = GetGameObject().GetComponentInParent<CreateModePanelUI>();
}

void CreateItem::OnEnable() {
    if (engine::Button* button = _createItemButton.Get()) {
        _clickToken = button->OnClick().Add(this, &CreateItem::OnClicked);
    }
}

void CreateItem::OnDisable() {
    if (engine::Button* button = _createItemButton.Get()) {
        // A handler left behind would double on the next enable, and one press would then select
        // and deselect the item.
        button->OnClick().Remove(_clickToken);
    }
}

void CreateItem::OnClicked() {
    if (CreateModePanelUI* panel = _createModePanelUI.Get()) {
        panel->SetCurrentSelectedCreateItem(this);
    }
}

}  // namespace quendle

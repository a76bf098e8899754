/*
 * Keeps the palette's selection and moves the one selection frame onto the chosen item.
 */
#include "game/designer/CreateModePanelUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/designer/CreateItem.h"

namespace quendle {

void CreateModePanelUI::SetCurrentSelectedCreateItem(CreateItem* item) {
    engine::RectTransform* frame = _createItemSelectRectTransform.Get();
    if (_currentSelectedCreateItem && frame != nullptr) {
        frame->GetGameObject().SetActive(false);
        // The frame returns to the panel first, so it is no longer a child of the item being left.
        frame->GetTransform().SetParent(&GetTransform(), false);
    }
    if (item == nullptr || item == _currentSelectedCreateItem.Get()) {
        _currentSelectedCreateItem = {};
        return;
    }
    _currentSelectedCreateItem = *item;
    if (frame != nullptr) {
        // Attached to the item, the frame is centred by a zero anchored position.
        frame->GetTransform().SetParent(&item->GetTransform(), false);
        frame->SetAnchoredPosition({0.0f, 0.0f});
        frame->GetGameObject().SetActive(true);
    }
}

}  // namespace quendle

/*
 * Copies an item's icon and texts into the widgets before activating the object, so the page
 * appears already filled. An item that carries no UIPopupDetail leaves the three texts as they
 * were.
 */
#include "framework/economy_ui/ui/UIPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/content/ContentItemDetails.h"
#include "framework/economy_ui/ui/UIFramework.h"

namespace norvo {

void UIPopup::Show(const NorvoContentItem& pageItem) {
    if (popupImage != nullptr) {
        popupImage->SetSprite(UIFramework::IconOf(&pageItem));
    }
    if (const UIPopupDetail* detail = pageItem.GetDetail<UIPopupDetail>()) {
        UIFramework::SetText(titleText, detail->title);
        UIFramework::SetText(messageText, detail->message);
        UIFramework::SetText(confirmationButtonText, detail->confirmationButtonText);
    }
    GetGameObject().SetActive(true);
}

}  // namespace norvo

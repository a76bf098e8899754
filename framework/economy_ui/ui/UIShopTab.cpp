/*
 * Shows a shop tab as either an icon or a title, where each setter hides the other part so that
 * the later call wins, and forwards a tab being switched on to the shop panel found in the scene.
 */
#include "framework/economy_ui/ui/UIShopTab.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/economy_ui/ui/UIShopPanel.h"

namespace norvo {

void UIShopTab::SetIconSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (tabIcon != nullptr) {
        tabIcon->SetSprite(std::move(sprite));
        tabIcon->GetGameObject().SetActive(true);
    }
    if (tabTitle != nullptr) {
        tabTitle->GetGameObject().SetActive(false);
    }
}

void UIShopTab::SetTitle(const std::string& title) {
    if (tabTitle != nullptr) {
        tabTitle->SetText(title);
        tabTitle->GetGameObject().SetActive(true);
    }
    if (tabIcon != nullptr) {
        tabIcon->GetGameObject().SetActive(false);
    }
}

void UIShopTab::OnShopTabSelectionChanged(bool isOn) {
    // The tab being left reports too, and must not open itself again.
    if (!isOn) {
        return;
    }
    if (UIShopPanel* shop = GetWorld().FindObjectOfType<UIShopPanel>()) {
        shop->ChangeToTab(_tabIndex);
    }
}

}  // namespace norvo

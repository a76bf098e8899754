/*
 * Shows and hides a panel by one of three means, tried in the same order in both directions: fade,
 * then zoom, then anchors. Awake caches the rect and canvas group used for this and registers the
 * panel with the current UI manager, if there is one.
 */
#include "framework/economy_ui/ui/UINavigationTarget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/economy_ui/ui/UIManager.h"

namespace norvo {

void UINavigationTarget::Awake() {
    rectT = GetGameObject().GetComponent<engine::RectTransform>();
    canvasGroup = GetGameObject().GetComponent<engine::CanvasGroup>();
    if (UIManager* ui = UIManager::Current()) {
        ui->AddNavigationTarget(this);
    }
}

bool UINavigationTarget::IsVisibleIn(GameState state) const {
    return std::find(visibleStates.begin(), visibleStates.end(), state) != visibleStates.end();
}

void UINavigationTarget::ShowUI() {
    // Fade wins when both flags are set; a fade panel without a canvas group is left as it is and
    // does not fall back to the anchors.
    if (fadeInOut) {
        if (canvasGroup != nullptr) {
            canvasGroup->SetAlpha(1.0f);
            canvasGroup->SetBlocksRaycasts(true);
            canvasGroup->SetInteractable(true);
        }
    } else if (zoomInOut) {
        GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    } else if (rectT != nullptr) {
        rectT->SetAnchorMax(anchoredMaxVisible);
        rectT->SetAnchorMin(anchoredMinVisible);
    }
}

void UINavigationTarget::HideImmidieate() {
    if (fadeInOut) {
        if (canvasGroup != nullptr) {
            // Zero opacity alone would leave an unseen panel catching input.
            canvasGroup->SetBlocksRaycasts(false);
            canvasGroup->SetInteractable(false);
            canvasGroup->SetAlpha(0.0f);
        }
    } else if (zoomInOut) {
        GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    } else if (rectT != nullptr) {
        rectT->SetAnchorMax(anchoredMaxHidden);
        rectT->SetAnchorMin(anchoredMinHidden);
    }
}

}  // namespace norvo

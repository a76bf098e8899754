/*
 * Folds a group of buttons open and shut by changing a canvas group and the spacing of the
 * parent's layout group. Awake finds its partners, hides the drawer and subscribes to the settings
 * button's event, which then reaches Toggle. OnDestroy undoes the subscription.
 */
#include "framework/economy_ui/ui/UISubSettingsButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/UISettingsButton.h"

namespace norvo {
namespace {

constexpr float ShownSpacing = 30.0f;

IUIManager* UI() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? host->UIManager() : nullptr;
}

}  // namespace

void UISubSettingsButton::Awake() {
    const UISettingsButton* marker = GetWorld().FindObjectOfType<UISettingsButton>();
    if (marker == nullptr) {
        // Returning here leaves canvasGroup null, and Toggle and SetShown dereference it, so
        // neither may be called in that case.
        return;
    }
    settingsButton = &marker->GetGameObject();
    canvasGroup = GetGameObject().GetComponent<engine::CanvasGroup>();
    if (canvasGroup == nullptr) {
        canvasGroup = &GetGameObject().AddComponent<engine::CanvasGroup>();
    }
    engine::Transform* parent = GetTransform().Parent();
    group = parent != nullptr
                ? parent->GetGameObject().GetComponent<engine::HorizontalOrVerticalLayoutGroup>()
                : nullptr;
    const auto* buttonRect = settingsButton->GetComponent<engine::RectTransform>();
    // A negative spacing makes neighbours overlap: a settings button 100 high gives -100. Must be
    // set before SetShown(false), which applies it.
    hiddenSpacing = buttonRect != nullptr ? -buttonRect->Height() : 0.0f;
    SetShown(false);
    if (IUIManager* ui = UI()) {
        ui->SubscribeUIEvent(UIEventType::OnSettingsButtonClicked,
                             OnEventSent::Of(this, &UISubSettingsButton::Toggle));
        _listening = true;
    }
}

void UISubSettingsButton::OnDestroy() {
    IUIManager* ui = UI();
    // Unsubscribes only what Awake subscribed, and only while the manager still exists.
    if (_listening && ui != nullptr) {
        ui->UnsubscribeUIEvent(UIEventType::OnSettingsButtonClicked,
                               OnEventSent::Of(this, &UISubSettingsButton::Toggle));
    }
}

void UISubSettingsButton::Toggle(const UIEventData&) {
    // The canvas group's interactable flag doubles as the open state, so changing it elsewhere
    // alters what the next event does.
    SetShown(!canvasGroup->Interactable());
}

void UISubSettingsButton::SetShown(bool shown) {
    canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    canvasGroup->SetInteractable(shown);
    canvasGroup->SetBlocksRaycasts(shown);
    if (group != nullptr) {
        group->SetSpacing(shown ? ShownSpacing : hiddenSpacing);
    }
}

}  // namespace norvo

/*
 * Switches an icon object on and off in answer to up to four configured events. Awake subscribes
 * to those that are set and OnDestroy leaves them again, reading the same event fields, so these
 * must keep their values in between. Game events are left by token, UI events by naming the same
 * object and method.
 */
#include "framework/economy_ui/ui/UIButtonNotification.h"

#include "engine/core/GameObject.h"
#include "framework/core/NorvoGameManager.h"

namespace norvo {
namespace {

// Null when there is no host, which callers take as nothing to join or leave.
IGameEventManager* GameEvents() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? host->GameEventManager() : nullptr;
}

IUIManager* UI() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? host->UIManager() : nullptr;
}

bool IsSet(GameEventType type) {
    return static_cast<int>(type) != 0;
}

}  // namespace

void UIButtonNotification::Awake() {
    if (IGameEventManager* events = GameEvents()) {
        if (IsSet(showOnGameEvent)) {
            // The lambda holds this and cannot be named again later, so the token is what
            // OnDestroy needs to remove it.
            _showToken =
                events->SubscribeGameEvent(showOnGameEvent, [this](const GameEventData*) { SetShown(true); });
        }
        if (IsSet(hideOnGameEvent)) {
            _hideToken = events->SubscribeGameEvent(hideOnGameEvent,
                                                    [this](const GameEventData*) { SetShown(false); });
        }
    }
    if (IUIManager* ui = UI()) {
        if (showOnUIEvent != UIEventType::None) {
            ui->SubscribeUIEvent(showOnUIEvent, OnEventSent::Of(this, &UIButtonNotification::ShowOnUIEvent));
        }
        if (hideOnUIEvent != UIEventType::None) {
            ui->SubscribeUIEvent(hideOnUIEvent, OnEventSent::Of(this, &UIButtonNotification::HideOnUIEvent));
        }
    }
    // Outside both manager checks, so the badge starts hidden even without a host.
    SetShown(false);
}

void UIButtonNotification::OnDestroy() {
    if (IGameEventManager* events = GameEvents()) {
        if (_showToken.IsValid()) {
            events->UnsubscribeGameEvent(showOnGameEvent, _showToken);
        }
        if (_hideToken.IsValid()) {
            events->UnsubscribeGameEvent(hideOnGameEvent, _hideToken);
        }
    }
    if (IUIManager* ui = UI()) {
        if (showOnUIEvent != UIEventType::None) {
            // No token exists here: the handler is built again from the same object and method as
            // in Awake, and must stay the same pair for the removal to match.
            ui->UnsubscribeUIEvent(showOnUIEvent,
                                   OnEventSent::Of(this, &UIButtonNotification::ShowOnUIEvent));
        }
        if (hideOnUIEvent != UIEventType::None) {
            ui->UnsubscribeUIEvent(hideOnUIEvent,
                                   OnEventSent::Of(this, &UIButtonNotification::HideOnUIEvent));
        }
    }
}

void UIButtonNotification::ShowOnUIEvent(const UIEventData&) {
    SetShown(true);
}

void UIButtonNotification::HideOnUIEvent(const UIEventData&) {
    SetShown(false);
}

void UIButtonNotification::SetShown(bool shown) {
    if (notificationIconContainer != nullptr) {
        notificationIconContainer->SetActive(shown);
    }
}

}  // namespace norvo

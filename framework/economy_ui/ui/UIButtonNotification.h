#pragma once

#include "engine/core/Component.h"
#include "engine/event/EventToken.h"
#include "framework/core/GameEventType.h"
#include "framework/core/UIEvent.h"

namespace engine {
class GameObject;
}

namespace norvo {

// A badge shown on one game or UI event and hidden on another; hidden at first. Its handlers
// leave the host's events when it is destroyed, so a later event reaches no freed badge.
class UIButtonNotification final : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    engine::GameObject* notificationIconContainer = nullptr;
    GameEventType showOnGameEvent = static_cast<GameEventType>(0);
    GameEventType hideOnGameEvent = static_cast<GameEventType>(0);
    UIEventType showOnUIEvent = UIEventType::None;
    UIEventType hideOnUIEvent = UIEventType::None;

private:
    void ShowOnUIEvent(const UIEventData& data);
    void HideOnUIEvent(const UIEventData& data);
    void SetShown(bool shown);

    engine::EventToken _showToken;
    engine::EventToken _hideToken;
};

}  // namespace norvo

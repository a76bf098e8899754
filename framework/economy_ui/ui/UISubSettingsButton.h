#pragma once

#include "engine/core/Component.h"
#include "framework/core/UIEvent.h"

namespace engine {
class CanvasGroup;
class GameObject;
class HorizontalOrVerticalLayoutGroup;
}  // namespace engine

namespace norvo {

// The drawer of sub-settings buttons behind the game's settings button: hidden, its buttons
// stacked behind the settings button; the settings button's UI event folds it open or shut.
// Without a settings button in the scene it stays as authored and does not listen.
class UISubSettingsButton final : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Toggle(const UIEventData& data);

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::GameObject* settingsButton = nullptr;
    engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
    float hiddenSpacing = 0.0f;

private:
    void SetShown(bool shown);

    bool _listening = false;
};

}  // namespace norvo

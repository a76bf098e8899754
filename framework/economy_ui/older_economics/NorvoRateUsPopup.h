#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "framework/economy_ui/older_economics/GameEconomicsScreens.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace NorvoExternals::NorvoGameEconomics {

// The rate-us popup over the level-complete screen: Yes opens the app's store page, No only
// closes; either answer closes the popup, which the controller keeps as shown for good.
class NorvoRateUsPopup final : public engine::Component, public INorvoRateUsPopup {
public:
    engine::Event<>& OnPopupOpened() override { return _onPopupOpened; }
    engine::Event<>& OnPopupClosed() override { return _onPopupClosed; }
    engine::Event<bool>& RateUsPopupResulted() override { return _rateUsPopupResulted; }

    void Init() override;
    void Setup() override;
    void OnYesClicked() override;
    void OnNoClicked() override;
    void ClosePopup() override;

    // The store link of the settings with the running application's package identifier.
    static std::string StorePageUrl();

    engine::Button* _yesButton = nullptr;
    engine::Button* _noButton = nullptr;
    engine::Image* _backgroundImage = nullptr;
    engine::GameObject* _camerasParent = nullptr;

private:
    void ShowParts(bool shown);

    engine::Event<> _onPopupOpened;
    engine::Event<> _onPopupClosed;
    engine::Event<bool> _rateUsPopupResulted;
};

}  // namespace NorvoExternals::NorvoGameEconomics

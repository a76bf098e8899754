#pragma once

#include "engine/core/Component.h"
#include "engine/event/EventToken.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace NorvoExternals::NorvoGameEconomics {

// The button that opens the add-on's shop; its badge plays while some box is affordable.
class NorvoShopButton final : public engine::Component {
public:
    static constexpr const char* BadgeParameter = "PlayBadgeAnimation";

    engine::Animator* _badgeAnimator = nullptr;
    engine::Button* _shopButton = nullptr;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void PlayNotificationBadgeAnimation(int newAmount);
    void OpenShop();

private:
    engine::EventToken _initListener;
    engine::EventToken _coinsListener;
};

}  // namespace NorvoExternals::NorvoGameEconomics

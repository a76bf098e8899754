#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class AdvertisementController;
class UserController;

// How many rewarded videos remain today, refreshed whenever the ad gates lower the count.
class RewardedVideoLimitUI final : public engine::Component {
public:
    engine::ObjectRef<engine::RectTransform> _contentRectTransform;
    engine::ObjectRef<engine::Text> _remainingRewardedVideoLimitText;

    void Start() override;
    void OnDestroy() override;
    void UpdateText();

private:
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<AdvertisementController> _advertisementController;
    engine::EventToken _limitToken;
};

}  // namespace quendle

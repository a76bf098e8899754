#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/math/Vector3.h"
#include "game/meta/quests/QuestReward.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace quendle {

class AudioController;
class GoldBarUI;
class LifeBarUI;
class StoreSubscriptionController;
class UserController;

// The menu's membership button. For a member it offers the daily reward (on its own once per
// life of the button, and at every tap), for anyone else the offers; when an offer closes
// without a purchase an item flies into the button. The reward's gold and infinite lives show
// on the gold and life bars once the reward popup has closed.
class SubscriptionBarUI final : public engine::Component {
public:
    static constexpr float ItemGrowScale = 1.75f;
    static constexpr float ItemRestScale = 1.2f;
    static constexpr float ItemFlightSeconds = 1.0f;

    // Scene data.
    engine::ObjectRef<engine::Button> _subscriptionBarButton;
    // The button's image, where the item lands.
    engine::ObjectRef<engine::RectTransform> _subscriptionBarImage;
    engine::ObjectRef<GoldBarUI> _goldBarUI;
    engine::ObjectRef<LifeBarUI> _lifeBarUI;
    engine::ObjectRef<engine::GameObject> _collectSubscriptionItemParent;
    engine::ObjectRef<engine::GameObject> _collectSubscriptionItemContainer;
    std::string _collectSubscriptionItemPrefab;

    void Start() override;
    void OnDestroy() override;

    void OnSubscriptionRewardButtonClicked();

    const std::optional<SubscriptionReward>& ClaimedSubscriptionReward() const {
        return _claimedSubscriptionReward;
    }
    bool IsRewardPopupShowed() const { return _rewardPopupShowed; }
    bool IsOfferPopupShowed() const { return _offerPopupShowed; }

private:
    void ArrangeAppropriateUI();
    bool HasSubscription() const;
    void ShowSubscriptionRewardPopup();
    void OnSubscriptionRewardClaimed(const SubscriptionReward& reward);
    void OnSubscriptionRewardPopupClosed(bool claimed);
    void OnSubscriptionOfferPopupClosed();
    void FlyItem();
    void ItemArrived(engine::GameObject& item);

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<AudioController> _audioController;
    engine::ObjectRef<StoreSubscriptionController> _subscriptionController;
    engine::EventToken _startedToken;
    engine::EventToken _endedToken;
    engine::EventToken _offerClosedToken;
    std::optional<SubscriptionReward> _claimedSubscriptionReward;
    bool _rewardPopupShowed = false;
    bool _offerPopupShowed = false;
    engine::Vector3 _imageScale{1.0f, 1.0f, 1.0f};
};

}  // namespace quendle

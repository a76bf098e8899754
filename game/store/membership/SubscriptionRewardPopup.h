#pragma once

#include <functional>
#include <memory>

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"
#include "game/meta/quests/QuestReward.h"
#include "plugins/VeltoLogController.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace quendle {

class NetworkController;
class PopupController;
class StoreSubscriptionController;
class SyncController;
class TimeController;
class UserController;

// The member's daily reward: "claim" while today's reward is open, "claimed" after. A claim
// needs the network and a synchronised profile; the backend verifies it, records it, and only
// then is the reward granted, so a claim lost on the way grants nothing and stays claimable.
class SubscriptionRewardPopup final : public Popup {
public:
    static constexpr const char* ClaimText = "claim";
    static constexpr const char* ClaimedText = "claimed";
    static constexpr const char* NoInternetText = "No Internet!";

    // Scene data.
    engine::ObjectRef<engine::GameObject> _noAdsRewardRow;
    engine::ObjectRef<engine::Text> _noAdsRewardText;
    engine::ObjectRef<engine::GameObject> _infiniteLifeRewardRow;
    engine::ObjectRef<engine::Text> _infiniteLifeRewardText;
    engine::ObjectRef<engine::GameObject> _goldRewardRow;
    engine::ObjectRef<engine::Text> _goldRewardText;
    engine::ObjectRef<engine::Button> _claimRewardButton;
    engine::ObjectRef<engine::Text> _claimRewardText;
    engine::ObjectRef<engine::Button> _closeButton;
    engine::ObjectRef<engine::GameObject> _preloader;

    void Awake() override;
    void ArrangePopup(PopupArgs& popupArgs) override;
    void Start() override;

    void OnClaimRewardButtonClicked();
    void OnCloseButtonClicked();

private:
    bool IsRewardClaimable() const;
    void VerifyOnServer();
    void OnSubscriptionRewardsVerifiedOnServer(bool isVerifiedOnServer);
    void OnSubscriptionRewardsClaimedOnServer(bool isClaimedOnServer);
    void SetPreloader(bool shown);
    // Spinner off, then closes with the overlay off and the close action.
    void Finish();

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<StoreSubscriptionController> _subscriptionController;
    engine::ObjectRef<TimeController> _timeController;
    engine::ObjectRef<SyncController> _syncController;
    std::shared_ptr<const SubscriptionReward> _subscriptionReward;
    std::function<void()> _onClaim;
    std::function<void()> _onClose;
    bool _closing = false;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "SubscriptionRewardPopup"};
};

}  // namespace quendle

#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "game/meta/quests/QuestReward.h"
#include "game/records/SubscriptionClaimRewardsResponseDTO.h"
#include "game/records/SubscriptionTypes.h"
#include "game/records/SubscriptionVerifyRewardsResponseDTO.h"
#include "game/store/SubscriptionController.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class NetworkController;
class PopupController;
class PurchaseController;
class RewardController;
class TimeController;
class UserController;

// Memberships: the profile's membership fields (through the user controller), started by the
// grant of a pack, ended at a store start that no longer finds it active; when the offer popups
// may show; and the daily reward, verified with the backend and then claimed there; the popup
// grants it only once the claim is recorded.
class StoreSubscriptionController final : public SubscriptionController {
public:
    static constexpr std::string_view LastShowBasicOfferKey = "LastShowSubscriptionBasicOfferPopupTime";

    void Start() override;
    void OnDestroy() override;

    void StartSubscription(ProductTypes product) override;
    void EndSubscription();
    void EndSubscriptionIfNotActive();
    static SubscriptionTypes GetSubscriptionTypeFromProductType(ProductTypes product);
    static ProductTypes GetProductTypeFromSubscriptionType(SubscriptionTypes type);
    bool CheckSubscriptionActiveFromType() const;
    bool CheckSubscriptionActiveFromTime() const;
    bool CheckShowSubscriptionBasicOfferPopupRequirements() const;
    void ShowSubscriptionBasicOfferPopup();
    void ShowSubscriptionAdvancedOfferPopup();
    bool CheckShowSubscriptionRewardPopupRequirements() const;
    void ShowSubscriptionRewardPopup(std::function<void(const SubscriptionReward&)> onClaim,
                                     std::function<void(bool claimed)> onClose);
    void VerifySubscriptionRewardsOnServer(std::function<void(bool)> callback);
    void ClaimSubscriptionRewardsOnServer(std::function<void(bool)> callback);

private:
    int Now() const;

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<PurchaseController> _purchaseController;
    engine::ObjectRef<RewardController> _rewardController;
    engine::ObjectRef<TimeController> _timeController;
    engine::EventToken _initializedToken;
    std::function<void(bool)> _subscriptionRewardsVerifiedOnServer;
    std::function<void(bool)> _subscriptionRewardsClaimedOnServer;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "SubscriptionController"};
};

}  // namespace quendle

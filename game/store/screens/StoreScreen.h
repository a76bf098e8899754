#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/meta/popups/Popup.h"
#include "game/meta/popups/ShowStoreLocations.h"
#include "game/records/ProductTypes.h"
#include "game/store/PurchaseController.h"
#include "game/store/screens/CoinFlight.h"
#include "plugins/VeltoLogController.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class AdvertisementController;
class FreeGoldController;
class NetworkController;
class PopupController;
class SessionDataController;
class SyncController;
class UserController;

// What the two store popups share: the prices of their products from the store, a buy behind a
// spinner that makes the whole popup non-interactive until the purchase's outcome, the gold
// counter with its coin animation, the free-gold slot with its real-time countdown and its
// sync-gated claim, the membership entry and both ways to close (back to the opener's close
// action, or back to the level's no-moves offer that sent the player here). Every wait and
// animation runs in real time, so a level's time scale, 0 included, does not hold them up.
class StoreScreen : public Popup {
public:
    // Scene data.
    engine::ObjectRef<engine::GameObject> _subscriptionItem;
    engine::ObjectRef<engine::GameObject> _freeGoldItem;
    // One per product, in the order of Products().
    std::vector<engine::ObjectRef<engine::Text>> _goldPriceTextList;
    engine::ObjectRef<engine::Text> _goldText;
    engine::ObjectRef<engine::RectTransform> _goldIcon;
    engine::ObjectRef<engine::Button> _freeGoldButton;
    engine::ObjectRef<engine::Text> _freeGoldCountdownText;
    engine::ObjectRef<engine::GameObject> _freeGoldClaimText;
    engine::ObjectRef<engine::RectTransform> _freeGoldWarning;
    engine::ObjectRef<engine::Text> _amountText;
    std::string _coinTemplate;
    engine::ObjectRef<engine::RectTransform> _coinParent;
    engine::ObjectRef<engine::GameObject> _preloader;

    void Awake() override;
    void ArrangePopup(PopupArgs& popupArgs) override;
    void Start() override;
    void OnDestroy() override;

    void OnCloseButtonClicked();
    void OnSubscriptionButtonClicked();
    void OnFreeGoldButtonClicked();

    int ShownGold() const { return _goldAmount; }
    bool IsSpinnerShown() const;

protected:
    // How the gold animation looks on this screen.
    struct GoldLook {
        float coinSpread = 50.0f;
        CoinFlight::Growth growth;
        float labelRise = 150.0f;
    };

    // The products on sale, with their store ids, in the order of the price labels.
    virtual const std::vector<std::pair<ProductTypes, const char*>>& Products() const = 0;
    // Hides the slots the location leaves out and lays the rest out.
    virtual void ArrangeSlots(bool hideMembership, bool hideFreeGold) = 0;
    virtual GoldLook Look() const = 0;
    // Lays the popup out now (a list also goes back to its top).
    virtual void LayOut();
    virtual void OnPurchaseSucceeded(ProductTypes product) { (void)product; }

    // Click sound, spinner, and the purchase through the store.
    void Buy(ProductTypes product);
    void SetSpinner(bool shown);

    ShowStoreLocations _showStoreLocation = ShowStoreLocations::MainMenu;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<AdvertisementController> _advertisementController;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "StorePopup"};

private:
    // What reopens the level's no-moves offer: copied from the offer when the store is arranged,
    // since the offer is gone by the time the store closes.
    struct NoMovesOffer {
        std::function<void()> onGetMoreMoves;
        std::function<void()> onNotGetMoreMoves;
        int consecutiveFailAmountInLevel = 0;
    };

    void RefreshPrices();
    void OnGoldUpdated(int change);
    engine::Routine FlyCoins(int coinValue);
    void SetUpFreeGold();
    void RefreshFreeGold();
    void SetFreeGoldButton(bool claimable);
    engine::Routine FreeGoldTimer();
    bool IsWarningRequired() const;
    void ClaimFreeGold();
    void OnFreeGoldClaimed(bool success);

    std::optional<NoMovesOffer> _rewardedPopup;
    std::function<void()> _onClose;
    int _goldAmount = 0;
    engine::RoutineHandle _freeGoldTimer;
    bool _closing = false;

    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<PurchaseController> _purchaseController;
    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<SyncController> _syncController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
    engine::ObjectRef<FreeGoldController> _freeGoldController;

    engine::EventToken _goldToken;
    engine::EventToken _initializedToken;
    engine::EventToken _succeedToken;
    engine::EventToken _failedToken;
    engine::EventToken _freeGoldToken;
};

}  // namespace quendle

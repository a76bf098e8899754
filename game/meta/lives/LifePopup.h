#pragma once

#include <functional>

#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"
#include "game/meta/popups/Popup.h"
#include "game/meta/popups/ShowLifePopupLocations.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class AdvertisementController;
class LifeController;
class PopupController;
class TimeController;
class UserController;

// Offers one life for a rewarded ad or a full refill for 125 gold, with the countdown to the next
// life. It closes itself once the lives are full, and, opened from a level or a level's end, as
// soon as a life is back.
class LifePopup final : public Popup {
public:
    static constexpr const char* TemplateName = "LifePopup";
    static constexpr const char* RewardedPlacement = "Life";
    static constexpr const char* NoLivesHeader = "NO MORE LIVES";
    static constexpr const char* MoreLivesHeader = "GET MORE LIVES";

    engine::ObjectRef<engine::RectTransform> _shadowTransform;
    engine::ObjectRef<engine::RectTransform> _backgroundTransform;
    engine::ObjectRef<engine::Image> _lifeImage;
    engine::ObjectRef<engine::Text> _headerText;
    engine::ObjectRef<engine::Text> _lifeAmountText;
    engine::ObjectRef<engine::Text> _lifeDescText;
    engine::ObjectRef<engine::Text> _lifeGetWithGoldAmountText;
    engine::ObjectRef<engine::Text> _lifeGetWithGoldEarnAmountText;
    engine::ObjectRef<engine::GameObject> _lifeGetWithGold;
    engine::ObjectRef<engine::GameObject> _lifeGetWithAd;
    engine::ObjectRef<engine::Image> _rewardedImage;
    engine::ObjectRef<engine::GameObject> _preloader;
    engine::ObjectRef<engine::Button> _lifeGetWithAdButton;
    engine::ObjectRef<engine::GameObject> _rewardedVideoLimitUI;

    void Awake() override;
    void OnDestroy() override;
    void ArrangePopup(PopupArgs& popupArgs) override;

    void UpdateLifeVariables();
    void OnCloseButtonClicked();
    void OnGetWithAdButtonClicked();
    void OnGetWithGoldButtonClicked();
    // Closes with the close action; nothing calls it.
    void Close();

    ShowLifePopupLocations Location() const { return _showLifePopupLocation; }

private:
    engine::Routine LifeCheck();
    engine::Routine AdCheck();
    void UpdateAdButton();
    void ShowTexts();
    void CloseOnce();
    void OnRewardedAdRewarded();
    void OnRewardedAdClosed();

    std::function<void()> _onClose;
    ShowLifePopupLocations _showLifePopupLocation = ShowLifePopupLocations::MainMenu;
    bool _rewardedWatched = false;
    int _maxLife = 0;
    int _requiredGoldAmount = 0;
    bool _arranged = false;
    bool _closing = false;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<LifeController> _lifeController;
    engine::ObjectRef<TimeController> _timeController;
    engine::ObjectRef<AdvertisementController> _advertisementController;
    engine::EventToken _rewardedToken;
    engine::EventToken _closedToken;
};

}  // namespace quendle

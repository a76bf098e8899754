#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class AdvertisementController;

// After a won level (brick-popup group 1): claim the level's destroyed bricks as they are, or
// three times as many for a rewarded video, whose claim flies brick icons onto the count before
// the gameplay scene triples the level's count.
class BrickPopup final : public Popup {
public:
    static constexpr int MaxFlights = 5;
    static constexpr float FlightGapSeconds = 0.05f;
    static constexpr float FlightSeconds = 1.0f;
    static constexpr float LaunchSpread = 40.0f;
    static constexpr float AfterFlightsSeconds = 0.3f;
    static constexpr const char* RewardedPlacement = "BrickOffer";

    engine::ObjectRef<engine::Text> _brickCountText;
    engine::ObjectRef<engine::Text> _claimMultiplierText;
    engine::ObjectRef<engine::Image> _rewardedImage;
    engine::ObjectRef<engine::Button> _claimX1Button;
    engine::ObjectRef<engine::Button> _claimX3Button;
    engine::ObjectRef<engine::RectTransform> _brickIconRectTransform;
    engine::ObjectRef<engine::GameObject> _collectBrickItemContainer;
    engine::ObjectRef<engine::RectTransform> _collectBrickReferenceTransform;
    engine::ObjectRef<engine::GameObject> _preloader;
    // The templates of the flying icons, one a flight slot.
    std::vector<std::string> _collectBrickItems;

    void Awake() override;
    void OnDestroy() override;
    void ArrangePopup(PopupArgs& popupArgs) override;

    void OnClaimX1StarButtonClicked();
    void OnClaimX3StarButtonClicked();
    void OnRewardedRewarded();
    void OnRewardedClosed();
    void SetButtonsInteractableStatus(bool status);
    void SetAdButtonInteractable(bool status);
    void StartCollectBricks(int count, std::function<void()> onCollectComplete);
    void StopCollectBricks();
    void StartAdCheckCoroutine(std::function<void()> onRewardedLoaded);
    void StopAdCheckCoroutine();

    // The counts the animation showed, in order: the claimed count, each flight's step, the total.
    const std::vector<int>& ShownCounts() const { return _shownCounts; }

private:
    engine::Routine CollectBricks(int count, std::function<void()> onCollectComplete);
    engine::Routine AdCheck(std::function<void()> onRewardedLoaded);
    engine::GameObject* GetAppropriateCollectBrickPrefab(int slot, int amount);
    void FlightArrived(engine::GameObject& icon, int step);
    void ShowCount(int count);
    void Unsubscribe();

    engine::ObjectRef<AdvertisementController> _advertisementController;
    int _brickCount = 0;
    std::function<void()> _onClaimX1;
    std::function<void()> _onClaimX3;
    std::function<void()> _onClose;
    bool _rewardedWatched = false;
    bool _closing = false;
    int _brickCountX3 = 0;
    int _brickCountDiff = 0;
    int _runningCount = 0;
    int _flightsLeft = 0;
    engine::Vector3 _brickIconScale{1.0f, 1.0f, 1.0f};
    std::vector<int> _shownCounts;
    engine::EventToken _rewardedToken;
    engine::EventToken _closedToken;
    engine::RoutineHandle _adCheckCoroutine;
    engine::RoutineHandle _collectBricksCoroutine;
};

}  // namespace quendle

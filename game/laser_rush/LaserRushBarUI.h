#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace quendle {

class AudioController;
class LaserRushController;
class PopupController;
class SessionDataController;
class UserController;

// The menu's laser-rush medal button: the medal of the player's tier, a badge when the tier
// moved, and the progress popup on a click. The menu never shows it while the event is off.
class LaserRushBarUI final : public engine::Component {
public:
    static constexpr float MedalFlightSeconds = 0.75f;
    static constexpr double AfterFlyInsSeconds = 0.1;

    engine::ObjectRef<engine::Button> _laserRushBarButton;
    engine::ObjectRef<engine::Image> _laserRushMedalImage;
    engine::ObjectRef<engine::RectTransform> _laserRushWarning;
    engine::ObjectRef<engine::GameObject> _collectLaserRushMedalItemParent;
    engine::ObjectRef<engine::RectTransform> _collectLaserRushMedalItemTarget;
    std::string _collectLaserRushMedalItemPrefab;
    // The menu's other fly-in layers: a medal waits until none of them is showing.
    engine::ObjectRef<engine::GameObject> _collectLifeItemParent;
    engine::ObjectRef<engine::GameObject> _collectGoldItemParent;
    engine::ObjectRef<engine::GameObject> _collectBrickItemParent;
    engine::ObjectRef<engine::GameObject> _collectMiscItemParent;

    void Start() override;

    // The medal of the player's tier.
    void ArrangeAppropriateUI();
    void SetLaserRushBarButtonStatus(bool status);
    void ShowLaserRushWarning();
    bool CheckLaserRushWarningShowRequirement() const;
    void HideLaserRushWarning();
    void OnLaserRushButtonClicked();
    // A medal of the player's tier flies from its layer onto the target and stays there.
    void CollectLaserRushMedal();

private:
    engine::Routine FlyMedal();
    bool AnyOtherFlyInShowing() const;

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<AudioController> _audioController;
    engine::ObjectRef<LaserRushController> _laserRushController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
};

}  // namespace quendle

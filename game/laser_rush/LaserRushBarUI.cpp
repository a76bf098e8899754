#include "game/laser_rush/LaserRushBarUI.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPools.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AudioController.h"
#include "game/core/BadgeTweens.h"
#include "game/core/ControllerManager.h"
#include "game/laser_rush/CollectLaserRushMedalItem.h"
#include "game/laser_rush/LaserRushController.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"

namespace quendle {
namespace {

bool Showing(const engine::ObjectRef<engine::GameObject>& layer) {
    return layer && layer->ActiveSelf();
}

}  // namespace

void LaserRushBarUI::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _popupController = locator->PopupController;
        _audioController = locator->AudioController;
        _laserRushController = locator->LaserRushController;
        _sessionDataController = locator->SessionDataController;
    }
    ArrangeAppropriateUI();
    SetLaserRushBarButtonStatus(true);
    if (CheckLaserRushWarningShowRequirement()) {
        ShowLaserRushWarning();
    }
}

void LaserRushBarUI::ArrangeAppropriateUI() {
    const LaserRushController* rush = _laserRushController.Get();
    const UserController* user = _userController.Get();
    if (_laserRushMedalImage && rush != nullptr && user != nullptr) {
        _laserRushMedalImage->SetSprite(
            rush->ReturnAppropriateMedalSpriteAsRushTier(user->GetLaserRushTier()));
    }
}

void LaserRushBarUI::SetLaserRushBarButtonStatus(bool status) {
    if (_laserRushBarButton) {
        _laserRushBarButton->GetGameObject().SetActive(status);
    }
}

bool LaserRushBarUI::CheckLaserRushWarningShowRequirement() const {
    return _sessionDataController && _sessionDataController->ShouldLaserRushWarningShow();
}

void LaserRushBarUI::ShowLaserRushWarning() {
    if (engine::RectTransform* badge = _laserRushWarning.Get()) {
        engine::Tweens::Kill(*badge);
        badge->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        badge->GetGameObject().SetActive(true);
    }
}

void LaserRushBarUI::HideLaserRushWarning() {
    engine::RectTransform* badge = _laserRushWarning.Get();
    if (badge == nullptr) {
        return;
    }
    BadgeTweens::Hide(*badge);
}

void LaserRushBarUI::OnLaserRushButtonClicked() {
    if (AudioController* audio = _audioController.Get()) {
        audio->PlayOneShot(audio->AudioOpen);
    }
    HideLaserRushWarning();
    if (SessionDataController* session = _sessionDataController.Get()) {
        session->SetShouldLaserRushWarningShow(false);
    }
    if (PopupController* popups = _popupController.Get()) {
        popups->ShowLaserRushProgressPopup();
    }
}

void LaserRushBarUI::CollectLaserRushMedal() {
    if (_collectLaserRushMedalItemParent) {
        _collectLaserRushMedalItemParent->SetActive(true);
    }
    StartRoutine(FlyMedal());
}

bool LaserRushBarUI::AnyOtherFlyInShowing() const {
    return Showing(_collectLifeItemParent) || Showing(_collectGoldItemParent) ||
           Showing(_collectBrickItemParent) || Showing(_collectMiscItemParent);
}

engine::Routine LaserRushBarUI::FlyMedal() {
    // The medal follows the other rewards, so it waits until their fly-ins have landed.
    co_await engine::WaitForFixedUpdate();
    co_await engine::WaitWhile([this] { return AnyOtherFlyInShowing(); });
    co_await engine::WaitForSecondsRealtime(AfterFlyInsSeconds);
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    if (pools == nullptr || !_collectLaserRushMedalItemParent || !_collectLaserRushMedalItemTarget) {
        co_return;
    }
    engine::GameObject* medal = pools->SpawnLocal(_collectLaserRushMedalItemPrefab,
                                                  &_collectLaserRushMedalItemParent->GetTransform(), {});
    if (medal == nullptr) {
        co_return;
    }
    engine::Transform& transform = medal->GetTransform();
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalAngle(0.0f);
    auto* item = medal->GetComponent<CollectLaserRushMedalItem>();
    if (item != nullptr && item->_laserRushMedalImage && _laserRushController && _userController) {
        item->_laserRushMedalImage->SetSprite(_laserRushController->ReturnAppropriateMedalSpriteAsRushTier(
            _userController->GetLaserRushTier()));
    }
    engine::Transform& target = _collectLaserRushMedalItemTarget->GetTransform();
    const engine::Vector3 to = target.Position();
    engine::Tweens::MoveX(transform, to.x, MedalFlightSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetUpdate(engine::TweenClock::Unscaled)
        .SetLink(*medal);
    const engine::ObjectRef<engine::GameObject> flying(medal);
    const engine::ObjectRef<engine::RectTransform> landing = _collectLaserRushMedalItemTarget;
    engine::Tweens::MoveY(transform, to.y, MedalFlightSeconds)
        .SetEase(engine::Ease::InBack)
        .SetUpdate(engine::TweenClock::Unscaled)
        .SetLink(*medal)
        .OnComplete([flying, landing] {
            if (flying && landing) {
                engine::Transform& landed = flying->GetTransform();
                landed.SetParent(&landing->GetTransform());
                landed.SetPosition(landing->GetTransform().Position());
            }
        });
}

}  // namespace quendle

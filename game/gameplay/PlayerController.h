#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector3.h"

namespace quendle {

class BallVolley;
class GamePlaySceneController;
class PopupController;
class TargetLineDisplayer;

// Decides when the player may aim, finds the aimed point on the field's walls and starts the
// volley when the touch is released.
class PlayerController final : public engine::Component {
public:
    static constexpr float MinShootPos = -3.8f;
    static constexpr float AimDepth = 10.0f;
    static constexpr float AimDistance = 50.0f;

    engine::ObjectRef<::quendle::GamePlaySceneController> GamePlaySceneController;
    engine::ObjectRef<::quendle::BallVolley> BallVolley;
    engine::ObjectRef<::quendle::TargetLineDisplayer> TargetLineDisplayer;

    void Awake() override;
    void Update() override;

    void TouchBegin();
    void TouchEnd();
    void TouchCancel();
    // The aimed point for the current pointer position; the zero point when no wall is hit.
    engine::Vector3 GetTargetPosition() const;
    engine::Vector3 GetTargetPosition(engine::Vector3 screenPoint) const;
    bool IsAiming() const { return _showTarget; }
    // A touch may start aiming: the level runs, no volley is on or gliding home, no pause and no
    // popup.
    bool CanAim() const;

private:
    engine::ObjectRef<PopupController> _popupController;
    bool _showTarget = false;
};

}  // namespace quendle

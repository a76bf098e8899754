/*
 * Runs one brick from Init to its explosion. Contacts, lasers, thunder and destroyer effects end
 * in Collided, which lowers Health, raises OnHit and, at 0, marks the brick destroyed before
 * calling Explode. Three flags gate this path: _isActive is off while the brick is above the
 * board's top edge, _fail is on after it touches the fail area, and _isLocked stops balls and
 * lasers but not destroyers. Init reads BlockType and the brick's position, so both must be set
 * before it is called. Damage does not recolour the brick; a caller does that through UpdateColor.
 */
#include "game/field/BrickController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/pool/ObjectPools.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WorldText.h"
#include "game/board/BallController.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/field/ParticleSpawner.h"
#include "plugins/VeltoActionExtension.h"

namespace quendle {
namespace {

float PingPong(double value) {
    const double within = std::fmod(value, 2.0);
    return static_cast<float>(within <= 1.0 ? within : 2.0 - within);
}

}  // namespace

void BrickController::Init(int health) {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _audioController = locator->AudioController;
    }
    PreviousHealth = health;
    Health = health;
    UpdateHealthText();
    if (BlockType == BlockType::LockableOpen) {
        ShowLock(true);
    } else if (BlockType == BlockType::LockableClose) {
        HideLock(true);
    }
    // A brick that starts above the edge is switched off here at once, so it can't be hit before
    // the first Update.
    if (BoardY() > HideYLimit) {
        SetActive(false);
    }
}

void BrickController::SetColorLimits(int purpleLimit) {
    _purpleColorLimit = purpleLimit;
    _redColorLimit = 2 * purpleLimit;
    UpdateColor(false);
}

void BrickController::UpdateColor(bool withAnim) {
    // Both comparisons are strict, so a brick exactly on a limit takes the lower band: with limits
    // 20 and 40, 41 is red, 40 purple and 20 green.
    const engine::Color color = Health > _redColorLimit      ? RedColor()
                                : Health > _purpleColorLimit ? PurpleColor()
                                                             : GreenColor();
    // Leaving early on an unchanged band lets a running colour tween finish. The initial black
    // matches no band, so the first call gets past this.
    if (color == _activeColor) {
        return;
    }
    // Stored even without a sprite, since PlayExplodeParticle picks its particle from it. During a
    // tween it holds the target colour, not the one on screen.
    _activeColor = color;
    if (!SpriteRenderer) {
        return;
    }
    engine::Tweens::Kill(*SpriteRenderer);
    if (withAnim) {
        engine::Tweens::ColorTo(*SpriteRenderer, color, ColorTweenSeconds);
    } else {
        SpriteRenderer->SetColor(color);
    }
}

void BrickController::UpdateHealthText() {
    if (HeathText) {
        HeathText->SetText(std::to_string(Health));
    }
}

void BrickController::Collided(int damage) {
    // Destroyed is checked rather than a health of 0: a brick stored with 0 hit points still
    // explodes at its first hit, and a second hit in the same step (or a second collider found
    // by one query) must not explode it again.
    if (IsDestroyed() || _fail || !_isActive) {
        return;
    }
    // Overkill is cut to what is left, so OnHit reports real losses: 100 damage on 5 hit points
    // becomes 5. Negative damage becomes 0.
    damage = std::clamp(damage, 0, std::max(Health, 0));
    if (Health > 0) {
        // Listeners run before Health drops, so one that reads Health here still sees the value
        // from before the hit.
        Hit(damage);
    }
    PreviousHealth = Health;
    Health -= damage;
    PlayHitAudio();
    // Matters when Health was already negative: the clamp made the damage 0, and without this the
    // test for 0 below would fail and the brick would never explode.
    Health = std::max(Health, 0);
    UpdateHealthText();
    if (Health == 0) {
        // Set before Explode so that a listener which damages this brick again during the
        // explosion is turned away by the guard above.
        SetDestroyStatus(true);
        Explode();
    }
}

void BrickController::Hit(int damage) {
    velto::VeltoActionExtension::SafeInvoke(OnHit, damage);
}

void BrickController::Explode() {
    // The warning ends before the colliders go off; with the flag already cleared, a trigger exit
    // that follows can't raise OnExitWarning a second time.
    if (_isInWarningArea) {
        _isInWarningArea = false;
        velto::VeltoActionExtension::SafeInvoke(OnExitWarning);
    }
    SetColliderStatus(false);
    if (SpriteRenderer) {
        // The fade's callback holds an object reference instead of `this`, so it can check that
        // the brick still exists when the fade ends.
        engine::ObjectRef<engine::GameObject> self = &GetGameObject();
        engine::Tweens::Fade(*SpriteRenderer, 0.0f, FadeSeconds).OnComplete([self] {
            if (self) {
                self->SetActive(false);
            }
        });
    } else {
        GetGameObject().SetActive(false);
    }
    if (HeathText) {
        HeathText->GetGameObject().SetActive(false);
    }
    PlayExplodeParticle();
    PlayExplodeAudio();

    const engine::Vector3 position = GetTransform().Position();
    // Both line destroyers share one template and differ only in angle, 90 degrees for horizontal
    // and 0 for vertical.
    switch (BlockType) {
        case BlockType::HorizontalLineDestroyer:
            SpawnEffect(LineDestroyerPrefab, position, 90.0f, LineDestroyerWait);
            break;
        case BlockType::VerticalLineDestroyer:
            SpawnEffect(LineDestroyerPrefab, position, 0.0f, LineDestroyerWait);
            break;
        case BlockType::Bomb:
            SpawnEffect(AdjacentDestroyer, position, 0.0f, BombWait);
            break;
        case BlockType::UltimateBomb2By2:
            SpawnEffect(LevelDestroyer, SpriteRenderer ? SpriteRenderer->GetTransform().Position() : position,
                        0.0f, UltimateBombWait);
            break;
        default:
            if (MoveAxis != ::quendle::MoveAxis::None) {
                for (const auto& line : MoveLineSprites) {
                    if (line) {
                        engine::Tweens::Fade(*line, 0.0f, FadeSeconds);
                    }
                }
            }
            break;
    }
    // Raised last, so for a special brick OnEffectSpawn has already passed on its wait when the
    // OnExplode listeners run.
    velto::VeltoActionExtension::SafeInvoke(OnExplode, *this);
}

void BrickController::SpawnEffect(const std::string& templateName, engine::Vector3 position, float angle,
                                  float wait) {
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    if (pools == nullptr || pools->Spawn(templateName, position, angle) == nullptr) {
        engine::Log::Error("[BrickController] the effect \"" + templateName + "\" could not be spawned");
    }
    // The field waits out the effect's time before stepping whether or not the effect showed.
    velto::VeltoActionExtension::SafeInvoke(OnEffectSpawn, wait);
}

void BrickController::PlayExplodeParticle() {
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    if (pools == nullptr) {
        return;
    }
    // Uses the last colour applied, not Health, which is already 0 when Explode calls this. A
    // brick that was never coloured gets the green particle.
    const std::string& particle = _activeColor == RedColor()      ? RedExplodeParticle
                                  : _activeColor == PurpleColor() ? PurpleExplodeParticle
                                                                  : GreenExplodeParticle;
    if (engine::GameObject* spawned = pools->Spawn(particle, GetTransform().Position())) {
        if (ParticleSpawner* spawner = spawned->GetComponent<ParticleSpawner>()) {
            spawner->PlayParticle(ExplodeParticleSeconds);
        }
    }
}

void BrickController::PlayExplodeAudio() {
    if (AudioController* audio = _audioController.Get()) {
        audio->PlayBrickExplode();
    }
}

void BrickController::PlayHitAudio() {
    if (AudioController* audio = _audioController.Get()) {
        audio->PlayBrickHit();
    }
}

void BrickController::ExplodeImmediately() {
    // Passing the whole of Health destroys the brick in one hit, even at 0, but Collided still
    // ignores it while the brick is failed or inactive.
    Collided(Health);
}

void BrickController::HalveHealth() {
    // Repeats the guard of Collided because the particle below would otherwise play for a brick
    // that takes no damage.
    if (IsDestroyed() || _fail || !_isActive) {
        return;
    }
    int damage = Health;
    // With 5 hit points the damage is (5 + 1) / 2 = 3, leaving 2. At 1 or 0 the particle is left
    // to Explode, so it doesn't play twice.
    if (Health > 1) {
        PlayExplodeParticle();
        damage = (Health + 1) / 2;
    }
    Collided(damage);
    // A destroyed brick keeps its fading colour: recolouring would kill the fade that hides it.
    if (!IsDestroyed()) {
        UpdateColor(true);
    }
}

void BrickController::CollideWithLaser() {
    if (!_isLocked) {
        Collided(1);
    }
}

void BrickController::CollideWithLineDestroyer() {
    // The lock is not checked here or in Collided, so a locked brick is destroyed too.
    Collided(Health);
}

void BrickController::CollideWithAdjacentDestroyer() {
    Collided(Health);
}

void BrickController::CollideWithLevelDestroyer() {
    Collided(Health);
}

void BrickController::StartStep() {
    if (BlockType != BlockType::LockableOpen && BlockType != BlockType::LockableClose) {
        return;
    }
    if (_isLocked) {
        HideLock(false);
    } else {
        ShowLock(false);
    }
}

bool BrickController::RewardedWatched() {
    if (!GetGameObject().ActiveSelf() || Health <= 0 || !_fail) {
        return false;
    }
    SetColliderStatus(true);
    _fail = false;
    if (_isLocked) {
        HideLock(true);
    }
    // The collider was out of the world since the fail, so no exit came; if the brick is still in
    // the warning area, re-entering the world brings a fresh enter.
    if (_isInWarningArea) {
        _isInWarningArea = false;
        velto::VeltoActionExtension::SafeInvoke(OnExitWarning);
    }
    return true;
}

// Hides the brick and takes its colliders out without deactivating the game object, so Update
// keeps running and can bring it back.
void BrickController::SetActive(bool active) {
    _isActive = active;
    SetColliderStatus(active);
    if (SpriteRenderer) {
        SpriteRenderer->SetEnabled(active);
    }
    if (HeathText) {
        HeathText->SetEnabled(active);
    }
}

void BrickController::ShowLock(bool showImmediate) {
    _isLocked = true;
    if (showImmediate) {
        // Despite the names, HideLockX (0.85) is the bar width of a locked brick and ShowLockX
        // (0.17) that of an unlocked one.
        SetLockWidth(HideLockX);
    } else {
        TweenLock(ShowLockX, HideLockX);
    }
}

void BrickController::HideLock(bool showImmediate) {
    _isLocked = false;
    if (showImmediate) {
        SetLockWidth(ShowLockX);
    } else {
        TweenLock(HideLockX, ShowLockX);
    }
}

void BrickController::SetLockWidth(float width) {
    for (const auto* bar : {&LeftLockSprite, &RightLockSprite}) {
        if (*bar) {
            (*bar)->SetSize({width, LockBarHeight});
        }
    }
}

void BrickController::TweenLock(float from, float to) {
    // The previous lock tween goes first, or two tweens would write different widths to the same
    // bars. The new one is tied to this brick so the next call can find it.
    engine::Tweens::Kill(static_cast<const engine::Object&>(*this));
    engine::Tweens::Float(from, to, LockTweenSeconds, [this](float width) { SetLockWidth(width); })
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(engine::TweenClock::Unscaled)
        .SetTarget(engine::Tweens::Link(*this, GetGameObject()));
}

void BrickController::Update() {
    // A failed brick must not reach SetActive(true) below, which would turn its colliders back on;
    // RewardedWatched is what restores them.
    if (IsDestroyed() || _fail) {
        return;
    }
    const float y = BoardY();
    // Comparing with _isActive makes SetActive run only when the edge is crossed. At exactly
    // HideYLimit the brick keeps its current state.
    if (_isActive && y > HideYLimit) {
        SetActive(false);
    } else if (!_isActive && y < HideYLimit) {
        SetActive(true);
    }
}

void BrickController::FixedUpdate() {
    if (!BlockTransform) {
        return;
    }
    engine::Transform& body = BlockTransform->GetTransform();
    if (RotateDirection != 0) {
        body.Rotate(RotateDirection < 0 ? RotateStepDegrees : -RotateStepDegrees);
        // The text sits on the turning body: set upright after the turn, so it never shows tilted.
        if (HeathText) {
            HeathText->GetTransform().SetAngle(0.0f);
        }
    }
    if (MoveAxis == ::quendle::MoveAxis::None || !MoveFromTransform || !MoveToTransform) {
        return;
    }
    const engine::Vector3 at = body.Position();
    const engine::Vector3 from = MoveFromTransform->GetTransform().Position();
    const engine::Vector3 to = MoveToTransform->GetTransform().Position();
    // Position follows from the game clock instead of adding up steps, so it can't drift. At speed
    // 0.5, t is 0.5 after 1 s, 1 after 2 s and back to 0 after 4 s.
    const float t = PingPong(engine::Time::GameTime() * MoveSpeed);
    // Only the coordinate along the axis is written; the other keeps the body's own value. From
    // -0.715 to 0.715, t = 0.5 gives x = 0.
    if (MoveAxis == ::quendle::MoveAxis::Horizontal) {
        body.SetPosition({from.x + (to.x - from.x) * t, at.y, at.z});
    } else {
        body.SetPosition({at.x, from.y + (to.y - from.y) * t, at.z});
    }
}

void BrickController::OnContactBegin(const engine::Collision& collision) {
    if (collision.gameObject == nullptr || !collision.gameObject->CompareTag("Ball")) {
        return;
    }
    // A locked brick still makes the hit sound but loses no hit points and raises no OnHit.
    if (_isLocked) {
        PlayHitAudio();
        return;
    }
    const BallController* ball = collision.gameObject->GetComponentInParent<BallController>(true);
    // A tagged object without a BallController among its parents counts as a hit of 1.
    Collided(ball != nullptr ? ball->BallPower : 1);
}

void BrickController::OnTriggerEnter(engine::Collider& other) {
    if (IsDestroyed() || _fail) {
        return;
    }
    const engine::GameObject& area = other.GetGameObject();
    if (area.CompareTag("FailArea")) {
        // _isInWarningArea stays as it is on a fail, so RewardedWatched can tell whether the
        // warning must be ended when the brick returns.
        SetColliderStatus(false);
        _fail = true;
        // The guard at the top makes this fire once per fail, until RewardedWatched clears _fail.
        velto::VeltoActionExtension::SafeInvoke(OnFail);
    } else if (area.CompareTag("WarningArea") && !_isInWarningArea) {
        _isInWarningArea = true;
        velto::VeltoActionExtension::SafeInvoke(OnEnterWarning);
    }
}

void BrickController::OnTriggerExit(engine::Collider& other) {
    if (_isInWarningArea && other.GetGameObject().CompareTag("WarningArea")) {
        _isInWarningArea = false;
        velto::VeltoActionExtension::SafeInvoke(OnExitWarning);
    }
}

}  // namespace quendle

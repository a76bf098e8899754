#pragma once

#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/Color.h"
#include "game/field/BlockController.h"
#include "game/records/MoveAxis.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace quendle {

class AudioController;

// A block with hit points: damage from balls and effects, the hit-point text, the colour bands,
// the lockable, rotating and moving variants, the fail and warning areas, and the effect a
// special brick releases when it explodes. The brick field listens to its events.
class BrickController final : public BlockController {
public:
    static constexpr float HideYLimit = 4.42f;
    static constexpr float HideLockX = 0.85f;
    static constexpr float ShowLockX = 0.17f;
    static constexpr float LockBarHeight = 1.51f;
    static constexpr float LockTweenSeconds = 0.2f;
    static constexpr float MoveSpeed = 0.5f;
    static constexpr float RotateStepDegrees = 0.5f;
    static constexpr float FadeSeconds = 0.05f;
    static constexpr float ColorTweenSeconds = 0.2f;
    static constexpr float ExplodeParticleSeconds = 2.0f;
    static constexpr float LineDestroyerWait = 0.2f;
    static constexpr float BombWait = 0.2f;
    static constexpr float UltimateBombWait = 0.6f;

    static constexpr engine::Color RedColor() {
        return {255.0f / 255.0f, 49.0f / 255.0f, 88.0f / 255.0f, 1.0f};
    }
    static constexpr engine::Color PurpleColor() {
        return {126.0f / 255.0f, 77.0f / 255.0f, 164.0f / 255.0f, 1.0f};
    }
    static constexpr engine::Color GreenColor() {
        return {130.0f / 255.0f, 188.0f / 255.0f, 51.0f / 255.0f, 1.0f};
    }

    engine::Event<BrickController&> OnExplode;
    engine::Event<float> OnEffectSpawn;
    engine::Event<> OnFail;
    engine::Event<int> OnHit;
    engine::Event<> OnEnterWarning;
    engine::Event<> OnExitWarning;

    ::quendle::MoveAxis MoveAxis = ::quendle::MoveAxis::None;
    // 0 still; -1 turns by +0.5 degree per physics step, +1 by -0.5 degree.
    int RotateDirection = 0;
    int PreviousHealth = 10;
    int Health = 10;

    engine::ObjectRef<engine::WorldText> HeathText;
    engine::ObjectRef<engine::SpriteRenderer> SpriteRenderer;
    engine::ObjectRef<engine::SpriteRenderer> LeftLockSprite;
    engine::ObjectRef<engine::SpriteRenderer> RightLockSprite;
    std::vector<engine::ObjectRef<engine::SpriteRenderer>> MoveLineSprites;
    // Pool templates of the effects and explosion particles.
    std::string LineDestroyerPrefab = "LineDestroyer";
    std::string AdjacentDestroyer = "AdjacentDestroyer";
    std::string LevelDestroyer = "LevelDestroyer";
    std::string GreenExplodeParticle = "GreenExplodeParticle";
    std::string PurpleExplodeParticle = "PurpleExplodeParticle";
    std::string RedExplodeParticle = "RedExplodeParticle";
    engine::ObjectRef<engine::GameObject> MoveFromTransform;
    engine::ObjectRef<engine::GameObject> MoveToTransform;

    bool IsBrick() const override { return true; }

    void Init(int health);
    // Purple above p hit points, red above 2p.
    void SetColorLimits(int purpleLimit);
    void UpdateColor(bool withAnim);
    void UpdateHealthText();

    // Every damage goes through here. A brick already destroyed, failed or above the board's
    // top edge takes none; a brick explodes once, at the first damage that leaves it at 0.
    void Collided(int damage);
    void Hit(int damage);
    void Explode();
    void PlayExplodeParticle();
    void PlayExplodeAudio();
    void ExplodeImmediately();
    // Thunder: takes off half the hit points, rounded up (a brick with 1 is destroyed).
    void HalveHealth();
    void CollideWithLaser();
    void CollideWithLineDestroyer();
    void CollideWithAdjacentDestroyer();
    void CollideWithLevelDestroyer();

    // After every step of the field: a lockable brick switches between locked and unlocked.
    void StartStep();
    // More moves: a brick that failed but has hit points and is still shown comes back.
    bool RewardedWatched();
    void SetActive(bool active);
    void ShowLock(bool showImmediate);
    void HideLock(bool showImmediate);

    bool IsActive() const { return _isActive; }
    bool IsLocked() const { return _isLocked; }
    bool IsFailed() const { return _fail; }
    bool IsInWarningArea() const { return _isInWarningArea; }
    engine::Color ActiveColor() const { return _activeColor; }

    void Update() override;
    void FixedUpdate() override;
    void OnContactBegin(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SetLockWidth(float width);
    void TweenLock(float from, float to);
    void SpawnEffect(const std::string& templateName, engine::Vector3 position, float angle, float wait);
    void PlayHitAudio();

    engine::ObjectRef<AudioController> _audioController;
    engine::Color _activeColor = engine::Color::Black();
    int _purpleColorLimit = 0;
    int _redColorLimit = 0;
    bool _fail = false;
    bool _isInWarningArea = false;
    bool _isActive = true;
    bool _isLocked = false;
};

}  // namespace quendle

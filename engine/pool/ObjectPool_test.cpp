/*
 * Runs pools against a real World and a private TweenManager, following instances of a "Blast"
 * template through spawn, return and reuse. The template's Effect counts its wake-ups and hook
 * calls, which tells a reused instance from a new one. Time passes only when a test updates the
 * tween manager, and requested destructions are carried out by ProcessDestroyed, so a test decides
 * which of the two happens first.
 */
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/pool/ObjectPools.h"
#include "engine/pool/Poolable.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Awake should run once in an instance's life and the two hooks once per trip, so separate
// counters show which of them ran; armed tells whether the object is currently in use.
class Effect final : public Component, public Poolable {
public:
    void Awake() override { ++awakes; }
    void OnSpawned() override {
        ++spawns;
        armed = true;
    }
    void OnDespawned() override {
        ++despawns;
        armed = false;
    }
    // Sets its flag only if the routine lives through the wait, so a flag still false shows that
    // it was cut short.
    Routine ReturnTimer() {
        co_await WaitForSeconds(0.2);
        timerFired = true;
    }
    bool timerFired = false;
    int awakes = 0;
    int spawns = 0;
    int despawns = 0;
    bool armed = false;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Delayed calls and tweens go to the current manager, so the fixture installs its own and
        // TearDown puts the former one back.
        _previous = TweenManager::SetCurrent(&_tweens);
        // The root gets an Effect and an Animator, and a child gets looping particles, so that a
        // return has something to stop at both levels.
        _world.Templates().Register("Blast", [](GameObject& root) {
            root.AddComponent<Effect>();
            auto clip = std::make_shared<AnimationClip>("BombAnimation", 0.2f, true);
            auto controller = std::make_shared<AnimatorController>();
            controller->AddState("BombAnimation", clip);
            root.AddComponent<Animator>().SetController(controller);
            GameObject& sparks = root.GetWorld().CreateObject("Sparks", &root);
            sparks.AddComponent<ParticleSystem>().SetLoop(true);
        });
    }
    void TearDown() override { TweenManager::SetCurrent(_previous); }

    // Advances game time and real time alike, for tweens only. A pause is made by calling Update
    // with two different values.
    void Frame(float seconds) { _tweens.Update(seconds, seconds); }

    World _world;
    TweenManager _tweens;
    TweenManager* _previous = nullptr;
    // Declared last and so destroyed first, while the world and the tween manager that its pools
    // use still exist.
    ObjectPools _pools{_world};
};

TEST_F(ObjectPoolTest, ReusesInstancesPlacedUnderTheirNewParent) {
    GameObject& board = _world.CreateObject("Board");
    board.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    GameObject* first = _pools.Spawn("Blast", {2.0f, 3.0f, 0.0f}, 90.0f, &board.GetTransform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), &board);
    // The board stands at (1, 1), so this holds only if Spawn takes the position as a world one
    // and not relative to the parent.
    EXPECT_EQ(first->GetTransform().Position(), Vector3(2.0f, 3.0f, 0.0f));
    EXPECT_TRUE(first->GetComponent<Effect>()->armed);
    std::uint64_t id = first->InstanceId();

    _pools.Despawn(*first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(first->GetComponent<Effect>()->armed);

    GameObject& container = _world.CreateObject("Container");
    GameObject* again = _pools.SpawnLocal("Blast", &container.GetTransform(), {5.0f, 0.0f, 0.0f});
    ASSERT_NE(again, nullptr);
    // The same id proves that the instance came back from the pool instead of being built again.
    EXPECT_EQ(again->InstanceId(), id);
    EXPECT_EQ(again->Parent(), &container);
    EXPECT_EQ(again->GetTransform().LocalPosition(), Vector3(5.0f, 0.0f, 0.0f));
    // The 90 degrees of the first trip must not carry over into the second.
    EXPECT_FLOAT_EQ(again->GetTransform().LocalAngle(), 0.0f);
    Effect& effect = *again->GetComponent<Effect>();
    // Two trips, one wake-up: reuse runs the hooks again but not Awake.
    EXPECT_EQ(effect.awakes, 1);
    EXPECT_EQ(effect.spawns, 2);
    EXPECT_EQ(effect.despawns, 1);
    EXPECT_EQ(_pools.Pool("Blast").SpawnedCount(), 1);
}

TEST_F(ObjectPoolTest, DespawnCutsShortRoutinesTweensAnimationsAndParticles) {
    GameObject* blast = _pools.Spawn("Blast", Vector3::Zero());
    auto* effect = blast->GetComponent<Effect>();
    effect->StartRoutine(effect->ReturnTimer());
    EXPECT_EQ(_world.Routines().CountOwnedBy(effect), 1);
    auto* animator = blast->GetComponent<Animator>();
    animator->Play("BombAnimation");
    auto* sparks = blast->GetComponentInChildren<ParticleSystem>();
    sparks->Play();
    Transform& child = blast->GetTransform().GetChild(0);
    // One tween on the child and one on the root: a return has to stop both, not just those of the
    // object itself.
    Tweens::Scale(child, 3.0f, 1.0f);
    Tweens::MoveX(blast->GetTransform(), 3.0f, 1.0f);

    _pools.Despawn(*blast);
    EXPECT_EQ(_world.Routines().CountOwnedBy(effect), 0);
    // Twice the length of the tweens, so one that survived would have left the scale at 3 or x at
    // 3.
    Frame(2.0f);
    EXPECT_FALSE(effect->timerFired);
    EXPECT_EQ(child.LocalScale(), Vector3::One());
    EXPECT_EQ(blast->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_EQ(animator->CurrentState(), "");
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_EQ(_tweens.ActiveCount(), 0);
}

TEST_F(ObjectPoolTest, DelayedDespawnRunsOnGameTimeAndACutShortOneNeverFiresLater) {
    ObjectPool& pool = _pools.Pool("Blast");
    GameObject* blast = pool.Spawn(Vector3::Zero());
    pool.Despawn(*blast, 0.2f);
    _tweens.Update(0.0f, 1.0f);  // paused: game time stands still
    EXPECT_TRUE(pool.IsSpawned(*blast));
    Frame(0.2f);
    EXPECT_FALSE(pool.IsSpawned(*blast));

    // Returned early; the respawned instance must not be taken by the old timer.
    blast = pool.Spawn(Vector3::Zero());
    // The immediate return has to cancel this 0.6 s timer. The frame of 1 s below runs past it,
    // and a surviving timer would take the reused instance away.
    pool.Despawn(*blast, 0.6f);
    pool.Despawn(*blast);
    GameObject* reused = pool.Spawn(Vector3::Zero());
    EXPECT_EQ(reused, blast);
    Frame(1.0f);
    EXPECT_TRUE(pool.IsSpawned(*reused));
    EXPECT_TRUE(reused->ActiveSelf());

    // The game killing the instance's own tweens leaves a pending return in place.
    pool.Despawn(*reused, 0.5f);
    Tweens::KillObject(*reused);
    Frame(0.5f);
    EXPECT_FALSE(pool.IsSpawned(*reused));
}

// Destroy only marks the brick, and the instance is still its child at that moment. The timed
// return moves it under the pool's storage before ProcessDestroyed runs, so it does not go with
// the brick.
TEST_F(ObjectPoolTest, AnInstanceReturnedFromUnderAParentBeingDestroyedIsReused) {
    ObjectPool& pool = _pools.Pool("Blast");
    GameObject& brick = _world.CreateObject("Brick");
    ObjectRef<GameObject> blast = pool.Spawn(Vector3::Zero(), 0.0f, &brick.GetTransform());
    ASSERT_TRUE(blast);
    pool.Despawn(*blast, 0.2f);
    _world.Destroy(brick);  // the brick goes at the end of this frame
    Frame(0.2f);            // and the timed return completes before that
    _world.ProcessDestroyed();
    ASSERT_TRUE(blast);
    EXPECT_FALSE(blast->IsDestroyRequested());
    EXPECT_EQ(pool.IdleCount(), 1);

    // An unchanged object count after the spawn shows that nothing new was built.
    const int objects = _world.ObjectCount();
    GameObject* again = pool.Spawn(Vector3::Zero());
    EXPECT_EQ(again, blast.Get());
    EXPECT_EQ(_world.ObjectCount(), objects);
    Effect& effect = *again->GetComponent<Effect>();
    EXPECT_TRUE(effect.armed);
    // A routine must start again as well, so the instance is fully usable and not left half shut
    // down by the brick's end.
    EXPECT_TRUE(effect.StartRoutine(effect.ReturnTimer()).IsValid());
}

TEST_F(ObjectPoolTest, DoubleDespawnIsRefusedSoNoInstanceIsHandedOutTwice) {
    LogCapture capture;
    ObjectPool& pool = _pools.Pool("Blast");
    GameObject* blast = pool.Spawn(Vector3::Zero());
    EXPECT_TRUE(pool.Despawn(*blast));
    EXPECT_FALSE(pool.Despawn(*blast));
    EXPECT_TRUE(capture.Contains(LogType::Warning, "is not out of the pool"));
    // After the single accepted return blast is idle once, so one call gets it and the other a new
    // instance. Had the second return been accepted, both calls would yield the same pointer.
    EXPECT_NE(pool.Spawn(Vector3::Zero()), pool.Spawn(Vector3::Zero()));
}

TEST_F(ObjectPoolTest, WarmUpBuildsSleepingInstancesThatLaterSpawnsUse) {
    ObjectPool& pool = _pools.Pool("Blast");
    pool.WarmUp(3);
    EXPECT_EQ(pool.IdleCount(), 3);
    // Counted after the warm-up, which has already made the storage object and all three
    // instances, so the spawn must add nothing.
    int objects = _world.ObjectCount();
    GameObject* blast = pool.Spawn(Vector3::Zero());
    EXPECT_EQ(_world.ObjectCount(), objects);
    EXPECT_EQ(blast->GetComponent<Effect>()->awakes, 1);  // woke on its first spawn, not before
    EXPECT_EQ(pool.IdleCount(), 2);
    // Passing true includes inactive objects, which is what the two instances still waiting are.
    EXPECT_EQ(_world.FindObjectsOfType<Effect>(true).size(), 3u);
    for (Effect* effect : _world.FindObjectsOfType<Effect>(true)) {
        EXPECT_EQ(effect->awakes, effect == blast->GetComponent<Effect>() ? 1 : 0);
    }
}

TEST_F(ObjectPoolTest, InstancesDestroyedElsewhereAreForgotten) {
    ObjectPool& pool = _pools.Pool("Blast");
    pool.WarmUp(1);
    // The storage object and the idle instance under it go with the scene, so the pool has to make
    // both anew in the next one.
    _world.UnloadScene(_world.ActiveScene());
    _world.SetActiveScene(_world.CreateScene("Next"));
    EXPECT_EQ(pool.IdleCount(), 0);
    GameObject* blast = pool.Spawn(Vector3::Zero());
    ASSERT_NE(blast, nullptr);
    EXPECT_TRUE(blast->ActiveInHierarchy());
    EXPECT_EQ(blast->GetScene(), _world.ActiveScene());
}

TEST_F(ObjectPoolTest, ObjectFromNoPoolIsDestroyedAndAnUnknownTemplateGivesNull) {
    LogCapture capture;
    GameObject& stray = _world.CreateObject("Stray");
    ObjectRef<GameObject> ref(stray);
    // No pool has this object out, so it takes the fallback: a warning at once and destruction
    // after the delay.
    _pools.Despawn(stray, 0.25f);
    // The delayed call only requests the destruction; ProcessDestroyed then carries it out.
    Frame(0.25f);
    _world.ProcessDestroyed();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(capture.Contains(LogType::Warning, "not spawned from a pool"));
    EXPECT_EQ(_pools.Spawn("Missing", Vector3::Zero()), nullptr);
    EXPECT_EQ(ObjectPools::Current(), &_pools);
}

}  // namespace
}  // namespace engine

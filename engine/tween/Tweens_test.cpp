/*
 * Runs the object shortcuts against real GameObjects in a World, with a manager of the fixture's
 * own standing in as the current one. Frames are stepped by hand, and results are read back from
 * the transforms. Besides the values, the tests check what becomes of a tween when its object, or
 * a linked one, is destroyed while it runs.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/random/Random.h"

namespace engine {
namespace {

// Makes its own manager current for one test, so that the static Tweens calls land in _tweens, and
// puts the earlier one back before _tweens is destroyed.
class TweensTest : public ::testing::Test {
protected:
    void SetUp() override { _previous = TweenManager::SetCurrent(&_tweens); }
    void TearDown() override { TweenManager::SetCurrent(_previous); }

    // Feeds both clocks the same time; a test of a paused game calls Update itself.
    void Frame(float seconds) { _tweens.Update(seconds, seconds); }

    // Declared before the manager and so destroyed after it: the tweens go first, while the
    // objects they point at still exist.
    World _world;
    TweenManager _tweens;
    TweenManager* _previous = nullptr;
};

TEST_F(TweensTest, MovesWorldAndLocalCoordinatesSeparately) {
    GameObject& parent = _world.CreateObject("Parent");
    GameObject& child = _world.CreateObject("Child", &parent);
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    child.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});

    // The child starts at world x 10 + 1 = 11, so halfway to 20 is 15.5. Its local y goes from 2
    // to 4 and passes 3. Both tweens write the same position, and neither may undo the other's
    // coordinate.
    Tweens::MoveX(child.GetTransform(), 20.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMoveY(child.GetTransform(), 4.0f, 1.0f).SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 15.5f);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().y, 3.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 20.0f);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().y, 4.0f);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().z, 3.0f);
}

TEST_F(TweensTest, ScaleSequenceOnUnscaledTime) {
    GameObject& icon = _world.CreateObject("Icon");
    icon.GetTransform().SetLocalScale(Vector3::Zero());
    Sequence& sequence = Tweens::CreateSequence();
    // The second scale is made while the icon is still at zero, but must start from the 1.75 that
    // the first one leaves.
    sequence.Append(Tweens::Scale(icon.GetTransform(), 1.75f, 0.2f))
        .Append(Tweens::Scale(icon.GetTransform(), 1.2f, 0.8f))
        .SetUpdate(TweenClock::Unscaled);
    _tweens.Update(0.0f, 0.2f);  // paused game: still runs
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1.75f);
    // The remaining 0.8 s is exactly the second tween's length, so the sequence ends on its last
    // value.
    _tweens.Update(0.0f, 0.8f);
    EXPECT_EQ(icon.GetTransform().LocalScale(), Vector3(1.2f, 1.2f, 1.2f));
}

TEST_F(TweensTest, ShakeScaleIsBoundedRepeatableAndEndsWhereItStarted) {
    auto shake = [&](int seed) {
        // Reseeding before each run makes the path depend on the seed alone: equal seeds must give
        // equal samples, and 7 and 8 different ones.
        Random::InitState(seed);
        GameObject& object = _world.CreateObject("Shaken");
        object.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        Tweens::ShakeScale(object.GetTransform(), 0.2f, 0.1f, 10, 90.0f, true);
        std::vector<Vector3> samples;
        // Eight steps of 0.025 s make up the full 0.2 s, so the last sample is taken at the end of
        // the shake.
        for (int i = 0; i < 8; ++i) {
            Frame(0.025f);
            samples.push_back(object.GetTransform().LocalScale());
        }
        return samples;
    };
    std::vector<Vector3> first = shake(7);
    EXPECT_EQ(first, shake(7));
    EXPECT_NE(first, shake(8));
    bool moved = false;
    for (const Vector3& scale : first) {
        // The swing may not leave a radius of strength, 0.1, about the starting scale; the small
        // addition allows for float rounding.
        EXPECT_LE(Vector3::Distance(scale, {2.0f, 2.0f, 2.0f}), 0.1f + 1e-6f);
        EXPECT_FLOAT_EQ(scale.z, 2.0f);
        moved = moved || scale != Vector3(2.0f, 2.0f, 2.0f);
    }
    // Without this check a shake that did nothing would pass the bounds above.
    EXPECT_TRUE(moved);
    EXPECT_EQ(first.back(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(TweensTest, DestroyedObjectIsNeverTouchedAgain) {
    GameObject& object = _world.CreateObject("Brick");
    bool completed = false;
    // Destroyed a quarter of the way through; the later frame of 1 s would be enough to complete
    // it if it still ran.
    Tweens::LocalMove(object.GetTransform(), {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { completed = true; });
    Frame(0.25f);
    _world.Destroy(object);
    _world.ProcessDestroyed();
    // The object's memory is gone: any write would be caught by the address sanitizer.
    Frame(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(_tweens.ActiveCount(), 0);
}

TEST_F(TweensTest, LinkedTweenEndsWithTheObjectItsCallbacksReach) {
    class Menu final : public Component {};
    GameObject& popup = _world.CreateObject("Popup");
    Menu& menu = _world.CreateObject("Menu").AddComponent<Menu>();
    bool called = false;
    // The popup being scaled stays alive. Only the menu is destroyed, which shows that SetLink
    // adds a second life the tween depends on.
    Tweens::Scale(popup.GetTransform(), 0.0f, 0.2f).SetLink(menu).OnComplete([&] { called = true; });
    Frame(0.1f);
    _world.DestroyImmediate(menu.GetGameObject());
    // 0.1 + 0.2 s is beyond the tween's 0.2 s, so OnComplete would have run by now without the
    // link.
    Frame(0.2f);
    EXPECT_FALSE(called);
    EXPECT_EQ(_tweens.ActiveCount(), 0);
}

TEST_F(TweensTest, KillByPartOrByWholeObjectTree) {
    GameObject& root = _world.CreateObject("Root");
    GameObject& child = _world.CreateObject("Child", &root);
    GameObject& other = _world.CreateObject("Other");
    Tweens::Scale(root.GetTransform(), 2.0f, 1.0f);
    Tweens::MoveX(root.GetTransform(), 2.0f, 1.0f);
    Tweens::Scale(child.GetTransform(), 2.0f, 1.0f);
    Tweens::Scale(other.GetTransform(), 2.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(&child.GetTransform()));

    EXPECT_EQ(Tweens::Kill(child.GetTransform(), true), 1);
    EXPECT_EQ(child.GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    // The child's first tween has ended, so it needs a new one to be counted in the tree kill
    // below.
    Tweens::Scale(child.GetTransform(), 3.0f, 1.0f);
    // Two on the root and one on the child, reached through the hierarchy; the other object is
    // outside it.
    EXPECT_EQ(Tweens::KillObject(root), 3);
    EXPECT_TRUE(Tweens::IsTweening(&other.GetTransform()));
    // Asked without an update in between, so killed tweens must leave the count at once.
    EXPECT_EQ(_tweens.ActiveCount(), 1);
}

}  // namespace
}  // namespace engine

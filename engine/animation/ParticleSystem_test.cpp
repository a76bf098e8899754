/*
 * Checks a parent system with one active and one inactive child, moving time by hand.
 */
#include "engine/animation/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

TEST(ParticleSystem, PlaysWithActiveChildrenAndStopsAfterItsDuration) {
    World world;
    GameObject& root = world.CreateObject("Explosion");
    GameObject& sparks = world.CreateObject("Sparks", &root);
    GameObject& hidden = world.CreateObject("Hidden", &root);
    auto& main = root.AddComponent<ParticleSystem>();
    auto& child = sparks.AddComponent<ParticleSystem>();
    auto& inactive = hidden.AddComponent<ParticleSystem>();
    hidden.SetActive(false);
    main.SetDuration(2.0f);
    child.SetDuration(0.5f);
    child.SetLoop(true);

    main.Play();
    EXPECT_TRUE(main.IsPlaying());
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_FALSE(inactive.IsPlaying());
    main.Advance(1.5f);
    child.Advance(1.5f);
    EXPECT_TRUE(main.IsPlaying());
    EXPECT_TRUE(child.IsPlaying());  // loops
    // 1.5 + 0.5 equals the duration of 2.0 exactly, which is enough to stop.
    main.Advance(0.5f);
    EXPECT_FALSE(main.IsPlaying());

    // Started without children, so only the parent's count rises to 2.
    main.Play(false);
    EXPECT_EQ(main.PlayCount(), 2);
    EXPECT_EQ(child.PlayCount(), 1);
    // Only the parent is switched off, yet the child stops too: it is no longer active through its
    // parent.
    root.SetActive(false);
    EXPECT_FALSE(main.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
}

}  // namespace
}  // namespace engine

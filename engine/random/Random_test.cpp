/*
 * Checks that the static calls follow the same sequence as a RandomGenerator with the same seed,
 * and that a saved state replays. The tests share one generator, so each seeds it before drawing.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Random, SharedGeneratorFollowsItsSeed) {
    Random::InitState(12345);
    RandomGenerator reference(12345);
    for (int i = 0; i < 10; ++i) {
        // Mixing the three calls also shows that each uses as many draws as its counterpart.
        EXPECT_EQ(Random::Range(0, 100), reference.Range(0, 100));
        EXPECT_EQ(Random::Range(-1.0f, 1.0f), reference.Range(-1.0f, 1.0f));
        EXPECT_EQ(Random::Value(), reference.Value());
    }
}

TEST(Random, StateRoundTripsThroughTheFacade) {
    Random::InitState(77);
    const auto saved = Random::GetState();
    const int first = Random::Range(0, 1 << 30);
    ASSERT_TRUE(Random::SetState(saved));
    EXPECT_EQ(Random::Range(0, 1 << 30), first);
    EXPECT_FALSE(Random::SetState({}));
}

}  // namespace
}  // namespace engine

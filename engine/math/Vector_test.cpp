/*
 * Checks normalizing, distance and interpolation for both vector types, with the edge cases of
 * zero length and out-of-range factors.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

TEST(Vector, NormalizesAndKeepsZeroFinite) {
    // The length of {3, 4} is 5, so x becomes 3 / 5.
    EXPECT_FLOAT_EQ((Vector2{3, 4}).Normalized().x, 0.6f);
    EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {1, 2, 5}), 2.0f);
}

TEST(Vector, LerpClampsItsFactor) {
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, 0.5f), (Vector2{5, 10}));
    // Without the clamp this would overshoot to {20, 40}.
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, 2.0f), (Vector2{10, 20}));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, -1.0f), Vector3::Zero());
}

}  // namespace
}  // namespace engine

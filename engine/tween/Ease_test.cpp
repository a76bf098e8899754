/*
 * Checks easing values against known points and then the end values of every ease. The curve test
 * covers interpolation, holding outside the keys and sorting on insertion. Comparisons allow a
 * small tolerance because the results are floats.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"

namespace engine {
namespace {

// One ease with its expected progress at t = 0.25, 0.5 and 0.75.
struct EaseCase {
    Ease ease;
    float quarter;
    float half;
    float threeQuarters;
};

TEST(Ease, ValuesAtKeyPoints) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
        {Ease::InQuint, 0.0009765625f, 0.03125f, 0.2373046875f},
        {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
        {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
        // In-back dips below 0 before it rises: s = 1.70158.
        {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
        {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 0.75f), c.threeQuarters, 1e-5f);
    }
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsTime) {
    // Walks the enumerators by number from 0, so InOutBack has to stay the last one for a new ease
    // to be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i) {
        auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        // Tight enough to catch an exponential ease without its pinned start, which would give
        // about 0.00098.
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(ease, -0.5f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(ease, 1.5f), 1.0f, 1e-6f);
    }
}

TEST(AnimationCurve, EvaluatesHermitePiecesAndHoldsOutsideItsKeys) {
    AnimationCurve line = AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f);
    // The slope is (6 - 2) / (2 - 0) = 2, so half a unit after the start the value is 2 + 1 = 3.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 2.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(9.0f), 6.0f);
    EXPECT_FLOAT_EQ(line.Length(), 2.0f);

    AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // At s = 0.25 this is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3

    // Keys added out of order are sorted; a rise to 1 at 0.5 and back to 0.
    AnimationCurve bump;
    bump.AddKey({1.0f, 0.0f, 0.0f, 0.0f});
    bump.AddKey({0.0f, 0.0f, 0.0f, 0.0f});
    bump.AddKey({0.5f, 1.0f, 0.0f, 0.0f});
    // The time falls on the middle key, which begins the second piece with s = 0 and returns its
    // value.
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.0f);
    // Halfway through the piece from 0.5 to 1, flat tangents leave 0.5 * 1 + 0.5 * 0.
    EXPECT_FLOAT_EQ(bump.Evaluate(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.3f), 0.0f);
}

}  // namespace
}  // namespace engine

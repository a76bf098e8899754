/*
 * Pins the draw sequence, the state handling and the range mapping of RandomGenerator. Some tests
 * compare with fixed numbers, some sample many draws and check bounds, coverage or averages, and
 * others queue chosen words to force exact results. Seeds and states are fixed, so a sampled check
 * gives the same outcome on every run.
 */
#include "engine/random/RandomGenerator.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <vector>

namespace engine {
namespace {

// Expected sequences come from an independent implementation of xoshiro128** and splitmix64; they
// pin the algorithm so that a seed means the same draws everywhere, now and later.
TEST(RandomGenerator, RawDrawsMatchTheReferenceAlgorithm) {
    RandomGenerator generator;
    // From this state the first word is 2 * 5 rotated left by 7, times 9, which is 0x2d00. The
    // step then leaves s[1] at 2 ^ (3 ^ 1) = 0, so the second word is 0.
    ASSERT_TRUE(generator.SetState({{1, 2, 3, 4}}));
    const std::vector<std::uint32_t> expected = {0x2d00, 0x0, 0x5a7080, 0x4389d80, 0x79199d9b, 0x61963b24};
    for (std::uint32_t word : expected) {
        EXPECT_EQ(generator.NextUInt(), word);
    }
}

TEST(RandomGenerator, SeedGivesAFixedSequence) {
    RandomGenerator seeded(42);
    // Checking the state apart from the first draw tells a change in seeding from a change in
    // stepping.
    EXPECT_EQ(seeded.GetState(), (RandomGenerator::State{{0x2feb6e95, 0xbdd73226, 0xb266f103, 0x28efe333}}));
    EXPECT_EQ(seeded.NextUInt(), 0x69e85a2au);

    struct SequenceCase {
        int seed;
        int min;
        int maxExclusive;
        std::vector<int> expected;
    };
    // The second case covers a negative seed and a lower bound other than zero: its results are
    // 10000 plus an offset below 89999.
    const SequenceCase cases[] = {
        {12345, 0, 100, {69, 16, 52, 60, 36, 62, 85, 95, 88, 78}},
        {-1, 10000, 99999, {15769, 30728, 86155, 91822, 44838}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.seed);
        RandomGenerator generator(c.seed);
        for (int value : c.expected) {
            EXPECT_EQ(generator.Range(c.min, c.maxExclusive), value);
        }
    }
}

TEST(RandomGenerator, ReseedingAndRestoringStateRepeatTheDraws) {
    RandomGenerator generator(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(generator.Range(0, 1000));
    }
    generator.Seed(7);
    // Saved before any draw is taken, so restoring it later must lead back to first[0].
    const RandomGenerator::State saved = generator.GetState();
    for (int value : first) {
        EXPECT_EQ(generator.Range(0, 1000), value);
    }
    ASSERT_TRUE(generator.SetState(saved));
    EXPECT_EQ(generator.Range(0, 1000), first[0]);
    EXPECT_NE(RandomGenerator(8).GetState(), saved);
}

TEST(RandomGenerator, AllZeroStateIsRefused) {
    RandomGenerator generator(3);
    const auto before = generator.GetState();
    // The empty braces make a State with four zero words.
    EXPECT_FALSE(generator.SetState({}));
    EXPECT_EQ(generator.GetState(), before);
}

TEST(RandomGenerator, IntRangeExcludesMaxAndReachesEveryValue) {
    struct RangeCase {
        int min;
        int maxExclusive;
        int lowest;   // smallest possible result
        int highest;  // largest possible result
    };
    // Swapped bounds still exclude the larger one: 5, 2 is read as [2, 5) and gives 2 to 4, while
    // -3, -8 gives -8 to -4. Equal bounds give the bound itself.
    const RangeCase cases[] = {
        {0, 4, 0, 3}, {0, 15, 0, 14}, {-20, 20, -20, 19}, {5, 26, 5, 25},
        {0, 1, 0, 0}, {7, 7, 7, 7},   {5, 2, 2, 4},       {-3, -8, -8, -4},
    };
    RandomGenerator generator(99);
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.maxExclusive));
        std::map<int, int> seen;
        // The widest case has 40 values, so 2000 draws hit each about 50 times and a missed value
        // points to the mapping, not to chance.
        for (int i = 0; i < 2000; ++i) {
            int value = generator.Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.lowest);
            ASSERT_LE(value, c.highest);
            ++seen[value];
        }
        // With the bounds asserted above, a full count of distinct results means that no value was
        // skipped.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1));
    }
}

TEST(RandomGenerator, EqualBoundsConsumeNoDraw) {
    RandomGenerator a(5);
    RandomGenerator b(5);
    EXPECT_EQ(a.Range(3, 3), 3);
    EXPECT_EQ(a.Range(2.5f, 2.5f), 2.5f);
    // The next raw words match only if neither Range call on a moved its state on.
    EXPECT_EQ(a.NextUInt(), b.NextUInt());
}

TEST(RandomGenerator, WholeIntRangeStaysInBoundsWithoutOverflow) {
    RandomGenerator generator(1);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The span here is 2^32 - 1, the largest possible, and only the word 0xffffffff is
        // redrawn.
        int value = generator.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomGenerator, IntDrawsAreUnbiased) {
    // With a span of 1.5 * 2^30, a plain modulo maps three draws to each value below 2^30 and two
    // to the rest, so the lowest third of the range would come up 3/8 of the time, not 1/3.
    RandomGenerator generator(2024);
    // The span is 1610612736, which still fits in an int.
    const int span = 3 * (1 << 29);
    int lowerThird = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        lowerThird += generator.Range(0, span) < (1 << 29);
    }
    // The biased share of 0.375 is about 0.042 from one third, while chance moves the share by
    // roughly 0.003 over 30000 draws. A tolerance of 0.02 separates the two.
    EXPECT_NEAR(lowerThird / static_cast<double>(draws), 1.0 / 3.0, 0.02);
}

TEST(RandomGenerator, FloatRangeIncludesBothEnds) {
    RandomGenerator generator(11);
    // Words are used in the order queued, so these four must match the four draws below one for
    // one.
    generator.QueueDraws({RandomGenerator::WordForUnit(0.0f), RandomGenerator::WordForUnit(1.0f),
                          RandomGenerator::WordForUnit(0.0f), RandomGenerator::WordForUnit(1.0f)});
    EXPECT_EQ(generator.Range(-20.0f, 20.0f), -20.0f);
    EXPECT_EQ(generator.Range(-20.0f, 20.0f), 20.0f);
    // Word 0 selects the lower bound after the swap, hence -20 and not the first argument.
    EXPECT_EQ(generator.Range(20.0f, -20.0f), -20.0f);  // swapped bounds
    EXPECT_EQ(generator.Value(), 1.0f);

    struct FloatCase {
        float min;
        float max;
    };
    // The queue is empty by now, so these draws come from the generator's own sequence.
    for (FloatCase c : {FloatCase{0.0f, 1.0f}, FloatCase{-0.48f, 0.48f}, FloatCase{0.1f, 0.3f},
                        FloatCase{-1e30f, 1e30f}, FloatCase{3.0f, -3.0f}}) {
        const float low = std::fmin(c.min, c.max);
        const float high = std::fmax(c.min, c.max);
        double sum = 0;
        for (int i = 0; i < 2000; ++i) {
            float value = generator.Range(c.min, c.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            sum += value;
        }
        // Chance moves the mean of 2000 uniform draws by about 0.6% of the span, well inside the
        // 5% allowed.
        EXPECT_NEAR(sum / 2000, (static_cast<double>(low) + high) / 2,
                    (static_cast<double>(high) - low) * 0.05);
    }
}

TEST(RandomGenerator, QueuedDrawsForceResultsThenTheSequenceResumes) {
    RandomGenerator generator(21);
    RandomGenerator untouched(21);
    // The third word is for swapped bounds: the lower one is -8, so the word is 5 and Range
    // returns -8 + 5 = -3.
    generator.QueueDraws({RandomGenerator::WordForInt(0, 0, 4), RandomGenerator::WordForInt(25, 5, 26),
                          RandomGenerator::WordForInt(-3, 5, -8), RandomGenerator::WordForUnit(0.5f)});
    EXPECT_EQ(generator.Range(0, 4), 0);
    EXPECT_EQ(generator.Range(5, 26), 25);
    EXPECT_EQ(generator.Range(5, -8), -3);
    // No 24-bit step lies exactly at one half; the nearest used is 8388608 / 16777215, hence the
    // tolerance.
    EXPECT_NEAR(generator.Range(10.0f, 20.0f), 15.0f, 1e-5f);
    // Queued words leave the state alone, so the first own draw equals that of a generator never
    // used.
    EXPECT_EQ(generator.NextUInt(), untouched.NextUInt());
}

}  // namespace
}  // namespace engine

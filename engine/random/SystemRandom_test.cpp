/*
 * Covers SystemRandom's seeding, ranges, byte filling, separation from the engine's generator and
 * use from several threads. Repeatable checks use seeded instances; the others use unseeded ones
 * or the shared one, so their draws vary from run to run.
 */
#include "engine/random/SystemRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <thread>
#include <vector>

#include "engine/random/Random.h"

namespace engine {
namespace {

TEST(SystemRandom, UnseededInstancesDiffer) {
    // Two 64-bit draws from independently seeded instances collide with odds of 2^-64.
    SystemRandom a;
    SystemRandom b;
    std::array<std::uint8_t, 8> first{};
    std::array<std::uint8_t, 8> second{};
    a.NextBytes(first);
    b.NextBytes(second);
    EXPECT_NE(first, second);
}

TEST(SystemRandom, SeededInstanceRepeatsAndKeepsItsRanges) {
    SystemRandom a(5);
    SystemRandom b(5);
    for (int i = 0; i < 1000; ++i) {
        int value = a.Next(0, 9999);
        // Both instances must make the same calls in the same order, since each call advances the
        // sequence.
        ASSERT_EQ(value, b.Next(0, 9999));
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 9999);
        double unit = a.NextDouble();
        ASSERT_EQ(unit, b.NextDouble());
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    EXPECT_EQ(a.Next(4, 4), 4);
}

TEST(SystemRandom, NextBytesFillsOddLengths) {
    SystemRandom random(9);
    std::array<std::uint8_t, 7> bytes{};
    random.NextBytes(bytes);
    // A byte left unwritten would stay zero; a written one is zero one time in 256.
    int zeros = 0;
    for (std::uint8_t byte : bytes) {
        zeros += byte == 0;
    }
    // Seven bytes need one full word and three bytes of a second. A skipped tail would leave at
    // least three zeros and fail here.
    EXPECT_LT(zeros, 3);
    SystemRandom again(9);
    std::array<std::uint8_t, 7> repeat{};
    again.NextBytes(repeat);
    EXPECT_EQ(bytes, repeat);
}

TEST(SystemRandom, DrawsLeaveTheEngineSequenceAlone) {
    Random::InitState(3);
    RandomGenerator reference(3);
    // The result is dropped: the call is there only to show that it does not move the engine's
    // state.
    SystemRandom::Shared().Next(0, 100);
    EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));
}

TEST(SystemRandom, SharedInstanceIsSafeAcrossThreads) {
    std::vector<std::thread> threads;
    // Each thread inserts into its own set, so the sets need no lock, and they are read only after
    // the joins.
    std::array<std::set<int>, 4> seen;
    for (std::size_t t = 0; t < seen.size(); ++t) {
        threads.emplace_back([&seen, t] {
            for (int i = 0; i < 500; ++i) {
                seen[t].insert(SystemRandom::Shared().Next(0, 1 << 30));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const auto& values : seen) {
        // Repeats among 500 draws from 2^30 values are very unlikely, so the bound leaves ample
        // slack for them.
        EXPECT_GT(values.size(), 490u);
    }
}

}  // namespace
}  // namespace engine

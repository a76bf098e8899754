/*
 * Turns a seed into four state words, steps them for raw 32-bit draws and maps the draws to int
 * and float ranges. Both Range overloads take words from NextUInt, which empties the queue before
 * it steps the state, so a queued word goes through the same mapping as a generated one.
 * WordForInt and WordForUnit invert those mappings.
 */
#include "engine/random/RandomGenerator.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr std::uint32_t UnitSteps = (1u << 24) - 1;  // 24 bits: every step is exact in a float

std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return x << k | x >> (32 - k);
}

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = x += 0x9e3779b97f4a7c15ull;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ z >> 27) * 0x94d049bb133111ebull;
    return z ^ z >> 31;
}

// high - low for low <= high, which always fits 32 unsigned bits.
std::uint32_t Span(int low, int high) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - static_cast<std::int64_t>(low));
}

}  // namespace

RandomGenerator::RandomGenerator(int seed) {
    Seed(seed);
}

// Replaces only the state; draws already queued stay queued and still come first.
void RandomGenerator::Seed(int seed) {
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    std::uint64_t a = SplitMix64(x);
    std::uint64_t b = SplitMix64(x);
    _state.words = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                    static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    // An all-zero state would step to itself and yield zeros forever, so one bit is set.
    if (_state == State{}) {
        _state.words[0] = 1;
    }
}

bool RandomGenerator::SetState(const State& state) {
    if (state == State{}) {
        return false;
    }
    _state = state;
    return true;
}

std::uint32_t RandomGenerator::NextOwn() {
    auto& s = _state.words;
    // The result comes from s[1] before the step changes it: s[1] = 2 gives 10, rotated to 1280,
    // times 9 = 11520.
    const std::uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

std::uint32_t RandomGenerator::NextUInt() {
    if (!_queued.empty()) {
        std::uint32_t word = _queued.front();
        _queued.pop_front();
        return word;
    }
    return NextOwn();
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (min == maxExclusive) {
        return min;
    }
    if (min > maxExclusive) {
        std::swap(min, maxExclusive);
    }
    const std::uint32_t span = Span(min, maxExclusive);
    // Draws at or above the last whole multiple of span are redrawn, so every result is equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - (std::uint64_t{1} << 32) % span;
    std::uint32_t word = NextUInt();
    // For span 100 the limit is 4294967200, so the top 96 words are redrawn. For a span that
    // divides 2^32, such as 4, the limit is 2^32 itself, which needs 64 bits and rejects nothing.
    while (word >= limit) {
        word = NextUInt();
    }
    // The offset can exceed INT_MAX, so the sum is formed in 64 bits before narrowing.
    return static_cast<int>(static_cast<std::int64_t>(min) + word % span);
}

float RandomGenerator::Range(float min, float max) {
    if (min == max) {
        return min;
    }
    if (min > max) {
        std::swap(min, max);
    }
    // The top 24 bits are divided by 2^24 - 1, not 2^24, so the largest draw gives exactly 1.
    const double unit = static_cast<double>(NextUInt() >> 8) / UnitSteps;
    const double value =
        static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * unit;
    // Rounding to float may step just past a bound; the range promises both ends hold.
    return std::clamp(static_cast<float>(value), min, max);
}

float RandomGenerator::Value() {
    return Range(0.0f, 1.0f);
}

void RandomGenerator::QueueDraws(std::initializer_list<std::uint32_t> words) {
    _queued.insert(_queued.end(), words.begin(), words.end());
}

std::uint32_t RandomGenerator::WordForInt(int value, int min, int maxExclusive) {
    // The offset from the lower bound is below the span, so Range neither redraws it nor changes
    // it by the modulo.
    return Span(std::min(min, maxExclusive), value);
}

std::uint32_t RandomGenerator::WordForUnit(float unit) {
    const double clamped = std::clamp(static_cast<double>(unit), 0.0, 1.0);
    // The shift undoes the one in Range: 0.5 becomes step 8388608, which is word 0x80000000.
    return static_cast<std::uint32_t>(std::lround(clamped * UnitSteps)) << 8;
}

}  // namespace engine

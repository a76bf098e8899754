#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace engine {

// The engine's pseudo-random generator: xoshiro128** seeded through splitmix64. The algorithm
// and the mapping of draws to ranges are our own code, so a seed gives the same sequence on every
// platform, compiler and standard library. Not for secrets (see SecureRandom).
//
// Ranges:
// - Range(int min, int maxExclusive) draws uniformly from [min, maxExclusive). min == max gives
//   min without consuming a draw. min > max swaps the bounds: [max, min), the larger one still
//   excluded.
// - Range(float min, float max) draws from [min, max], both ends included (24-bit resolution
//   over the span). min == max gives min without consuming a draw; min > max swaps the bounds.
//   Bounds must be finite.
//
// Tests can queue raw draws (QueueDraws) that are used before the generator's own; WordForInt and
// WordForUnit give the draw that yields a chosen result.
class RandomGenerator final {
public:
    struct State {
        std::array<std::uint32_t, 4> words{};
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(int seed = 0);

    void Seed(int seed);
    State GetState() const { return _state; }
    // The all-zero state is the one state the generator cannot leave; it is refused (false).
    bool SetState(const State& state);

    std::uint32_t NextUInt();
    int Range(int min, int maxExclusive);
    float Range(float min, float max);
    // [0, 1], both ends included.
    float Value();

    void QueueDraws(std::initializer_list<std::uint32_t> words);
    // The raw draw that makes Range(min, maxExclusive) return value (value must lie in the range).
    static std::uint32_t WordForInt(int value, int min, int maxExclusive);
    // The raw draw that makes Range(min, max) return min + (max - min) * unit, unit in [0, 1]
    // (rounded to the generator's 24-bit resolution).
    static std::uint32_t WordForUnit(float unit);

private:
    std::uint32_t NextOwn();

    State _state;
    std::deque<std::uint32_t> _queued;
};

}  // namespace engine

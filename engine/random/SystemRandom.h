#pragma once

#include <cstdint>
#include <mutex>
#include <span>

#include "engine/random/RandomGenerator.h"

namespace engine {

// A generator apart from the engine's, for shuffles and ids, so that its draws never shift the
// engine's sequence. The default one is seeded from the operating system's entropy source and so
// differs on every run; a seeded one is for tests. Safe to use from any thread.
class SystemRandom final {
public:
    SystemRandom();
    explicit SystemRandom(int seed);
    SystemRandom(const SystemRandom&) = delete;
    SystemRandom& operator=(const SystemRandom&) = delete;

    // The process-wide instance.
    static SystemRandom& Shared();

    // Uniform in [min, maxExclusive), with RandomGenerator's rules for equal and swapped bounds.
    int Next(int min, int maxExclusive);
    // Uniform in [0, 1), 53-bit resolution.
    double NextDouble();
    void NextBytes(std::span<std::uint8_t> buffer);

private:
    std::mutex _mutex;
    RandomGenerator _generator;
};

}  // namespace engine

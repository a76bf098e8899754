#pragma once

#include "engine/random/RandomGenerator.h"

namespace engine {

// The engine's shared generator for game draws, with RandomGenerator's ranges. It starts from seed
// 0, so a headless run is repeatable until the game seeds it. Main thread only.
class Random final {
public:
    static void InitState(int seed);
    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);
    static float Value();

    static RandomGenerator::State GetState();
    static bool SetState(const RandomGenerator::State& state);
    // Direct access, e.g. for tests that queue draws.
    static RandomGenerator& Generator();
};

}  // namespace engine

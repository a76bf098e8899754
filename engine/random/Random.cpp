/*
 * Forwards static calls to one function-local generator, built on first use, so code that runs
 * during static initialization also finds it constructed. Seeding, draws and saved states all act
 * on that single object.
 */
#include "engine/random/Random.h"

namespace engine {

RandomGenerator& Random::Generator() {
    static RandomGenerator generator;
    return generator;
}

void Random::InitState(int seed) {
    Generator().Seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    return Generator().Range(min, maxExclusive);
}

float Random::Range(float min, float max) {
    return Generator().Range(min, max);
}

float Random::Value() {
    return Generator().Value();
}

RandomGenerator::State Random::GetState() {
    return Generator().GetState();
}

bool Random::SetState(const RandomGenerator::State& state) {
    return Generator().SetState(state);
}

}  // namespace engine

/*
 * Scales a designed health by the player's factor, then by the late-level factor, holding both
 * results under one cap taken from the design.
 */
#include "game/field/DifficultyScaling.h"

#include <algorithm>
#include <cmath>

namespace quendle {
namespace {

constexpr float LateFactor = 1.33f;

// Rounded to the nearest integer, halves to even; out-of-range results are held at the no-cap value.
int RoundHalfEven(float value) {
    const float rounded = std::nearbyint(value);
    // The bound becomes 2147483648 as a float, so the cast below stays in range, and the negated
    // test also catches NaN.
    if (!(rounded < static_cast<float>(DifficultyScaling::NoCap))) {
        return DifficultyScaling::NoCap;
    }
    return std::max(static_cast<int>(rounded), 0);
}

int Truncate(float value) {
    if (!(value < static_cast<float>(DifficultyScaling::NoCap))) {
        return DifficultyScaling::NoCap;
    }
    return std::max(static_cast<int>(value), 0);
}

}  // namespace

float DifficultyScaling::Factor(int abGroup, int tier) {
    return abGroup == ScaledGroup ? std::pow(1.1f, static_cast<float>(tier)) : 1.0f;
}

int DifficultyScaling::ScaledHealth(float factor, int level, int designedHealth) {
    const long long doubleLevel = 2LL * level;
    const int cap = designedHealth <= level ? level
                    : designedHealth <= doubleLevel
                        ? static_cast<int>(std::min<long long>(doubleLevel, NoCap))
                        : NoCap;
    int health = std::min(cap, RoundHalfEven(factor * static_cast<float>(designedHealth)));
    if (level > LateLevel) {
        // At level 66 with factor 1, a design of 50 has cap 66: 50 * 1.33 = 66.5 is cut to 66. A
        // design of 100 gives 133 and is held at 132.
        health = std::min(cap, Truncate(static_cast<float>(health) * LateFactor));
    }
    return health;
}

}  // namespace quendle

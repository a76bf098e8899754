/*
 * Holds the vector operations that need a square root or a clamped factor.
 */
#include "engine/math/Vector2.h"

#include <cmath>

namespace engine {

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    // Lengths up to 1e-5 count as zero.
    return length > 1e-5f ? *this / length : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    // A t of 2 becomes 1 and gives b.
    t = std::fmin(std::fmax(t, 0.0f), 1.0f);
    return a + (b - a) * t;
}

}  // namespace engine

/*
 * Holds the three-component operations that need a square root or a clamped factor.
 */
#include "engine/math/Vector3.h"

#include <cmath>

namespace engine {

float Vector3::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    // Lengths up to 1e-5 count as zero.
    return length > 1e-5f ? *this / length : Zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    // A t of -1 becomes 0 and gives a.
    t = std::fmin(std::fmax(t, 0.0f), 1.0f);
    return a + (b - a) * t;
}

}  // namespace engine

#pragma once

#include <box2d/b2_math.h>

#include "engine/math/Vector2.h"

namespace engine {

// Board units are Box2D's metres; the engine's angles are degrees, Box2D's radians.
inline b2Vec2 ToBox2D(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}
inline float ToRadians(float degrees) {
    return degrees * (b2_pi / 180.0f);
}
inline float ToDegrees(float radians) {
    return radians * (180.0f / b2_pi);
}

}  // namespace engine

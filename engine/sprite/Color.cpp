/*
 * Converts colours between float channels and bytes and blends them, with no state beyond the four
 * channels.
 */
#include "engine/sprite/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The clamp has to come before the narrowing cast: a channel of 2.0 would otherwise give 510,
// which wraps to 254 in a byte.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color Color::FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
    return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
            static_cast<float>(blue) / 255.0f, static_cast<float>(alpha) / 255.0f};
}

std::uint8_t Color::RedByte() const {
    return ToByte(r);
}
std::uint8_t Color::GreenByte() const {
    return ToByte(g);
}
std::uint8_t Color::BlueByte() const {
    return ToByte(b);
}
std::uint8_t Color::AlphaByte() const {
    return ToByte(a);
}

Color Color::Lerp(Color from, Color to, float t) {
    // Keeps the blend between the two colours, so t = 2 gives the end colour.
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine

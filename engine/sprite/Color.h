#pragma once

#include <cstdint>

namespace engine {

// A linear RGBA colour with channels in 0..1, as UI graphics, sprites and texts carry it.
// Byte colours (the RGBA tints of the content) convert exactly: 89 / 255 stays 89 on the way back.
struct Color final {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    static Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255);
    // Channels clamped to 0..1 and rounded to the nearest byte.
    std::uint8_t RedByte() const;
    std::uint8_t GreenByte() const;
    std::uint8_t BlueByte() const;
    std::uint8_t AlphaByte() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color from, Color to, float t);  // t clamped to 0..1

    friend constexpr bool operator==(Color lhs, Color rhs) = default;
};

}  // namespace engine

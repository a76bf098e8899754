#pragma once

namespace engine {

// Advance widths and vertical metrics of the game's one text face (DejaVu Sans), kept in the
// code so text measures the same with or without a renderer: layout decisions made from text
// sizes (bubble heights, row widths) never depend on whether a window is open. Sizes are in the
// same units as the font size (an em is one font size).
class FontMetrics final {
public:
    static float Advance(char32_t codePoint, float fontSize);
    static float Ascent(float fontSize);
    static float Descent(float fontSize);  // positive: distance below the base line
    static float LineHeight(float fontSize);
};

}  // namespace engine

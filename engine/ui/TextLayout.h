#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextLayoutSettings {
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

// One character of laid-out text in the rectangle's space (y up). Every input character has an
// entry, in input order; line breaks and the spaces a wrap swallowed are invisible and zero-wide.
struct LaidOutCharacter {
    char32_t character = 0;
    bool isVisible = false;
    int lineIndex = 0;
    float left = 0.0f;
    float right = 0.0f;
    float baseline = 0.0f;
    float top = 0.0f;     // baseline + ascent
    float bottom = 0.0f;  // baseline - descent
};

struct TextLayoutResult {
    std::vector<LaidOutCharacter> characters;
    int lineCount = 0;
    // Bounds of the visible characters (all zero when none is visible).
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = 0.0f;
    float yMax = 0.0f;
};

// Deterministic line breaking and placement with FontMetrics: greedy word wrap at spaces,
// words longer than a line broken between characters, explicit '\n' breaks, no kerning.
class TextLayout final {
public:
    static TextLayoutResult Layout(std::u32string_view text, const TextLayoutSettings& settings, float xMin,
                                   float yMin, float width, float height);
    // Widest line without wrapping.
    static float PreferredWidth(std::u32string_view text, float fontSize);
    // Height of the text block when wrapped to `width` (one line's height for empty text).
    static float PreferredHeight(std::u32string_view text, const TextLayoutSettings& settings, float width);
};

}  // namespace engine

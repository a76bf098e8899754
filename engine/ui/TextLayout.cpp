/*
 * Breaks text into lines of index ranges and gives each character a box inside a rectangle whose y
 * axis points up. Layout, PreferredWidth and PreferredHeight share BreakLines, and the two that
 * need a height share BlockHeight, so measuring and placing agree when they get the same settings
 * and width. Layout first needs the line count to find the top of the block, then walks the lines
 * downwards. No state is kept between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/FontMetrics.h"

namespace engine {

namespace {

// Slack added to the box width when testing for a wrap. Without it, rounding in the summed
// advances could wrap a line that fits exactly, as in a box sized from PreferredWidth.
constexpr float kFitTolerance = 1e-3f;

// Half-open range of indices into the text. The newline or space that ended a line lies outside
// it, so one line's end can be smaller than the next line's start.
struct Line {
    size_t start;
    size_t end;  // exclusive
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

float Width(std::u32string_view text, size_t start, size_t end, float fontSize, bool trimTrailing) {
    if (trimTrailing) {
        while (end > start && IsSpace(text[end - 1])) {
            --end;
        }
    }
    float width = 0.0f;
    for (size_t i = start; i < end; ++i) {
        width += FontMetrics::Advance(text[i], fontSize);
    }
    return width;
}

// Returns at least one line, even for empty text, and keeps empty paragraphs: "a\n\nb" gives
// {0,1}, {2,2} and {3,4}. With wrap false, maxWidth is not read.
std::vector<Line> BreakLines(std::u32string_view text, float fontSize, bool wrap, float maxWidth) {
    std::vector<Line> lines;
    size_t paragraphStart = 0;
    while (true) {
        size_t paragraphEnd = text.find(U'\n', paragraphStart);
        if (paragraphEnd == std::u32string_view::npos) {
            paragraphEnd = text.size();
        }
        size_t lineStart = paragraphStart;
        size_t breakAfter = std::numeric_limits<size_t>::max();  // index of the last space in the line
        float width = 0.0f;
        for (size_t i = paragraphStart; i < paragraphEnd; ++i) {
            const float advance = FontMetrics::Advance(text[i], fontSize);
            // A space adds width but cannot start a new line, so trailing spaces may hang past the
            // box. Width trims them again when the line is aligned.
            if (IsSpace(text[i])) {
                breakAfter = i;
                width += advance;
                continue;
            }
            // The test i > lineStart keeps at least one character on a line, so even a zero-wide
            // box moves forward through the text.
            if (wrap && i > lineStart && width + advance > maxWidth + kFitTolerance) {
                // With every advance 10 and maxWidth 60, "aaaa aaaa" overflows at i = 6 (60 + 10).
                // The space at 4 ends the line as {0,4}, the next line starts at 5, and width
                // restarts at 10 for the character already scanned there.
                if (breakAfter != std::numeric_limits<size_t>::max() && breakAfter >= lineStart) {
                    lines.push_back({lineStart, breakAfter});
                    lineStart = breakAfter + 1;
                } else {
                    lines.push_back({lineStart, i});
                    lineStart = i;
                }
                // The old break position belongs to the finished line. Clearing it makes a long
                // word split between characters until another space is met.
                breakAfter = std::numeric_limits<size_t>::max();
                width = Width(text, lineStart, i, fontSize, false);
            }
            width += advance;
        }
        lines.push_back({lineStart, paragraphEnd});
        if (paragraphEnd == text.size()) {
            break;
        }
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

// Line spacing scales the steps between lines, not the first line: 3 lines of height 20 with
// spacing 1.5 take 20 + 2 * 30 = 80.
float BlockHeight(int lineCount, const TextLayoutSettings& settings) {
    const float lineHeight = FontMetrics::LineHeight(settings.fontSize);
    return lineHeight + static_cast<float>(std::max(lineCount - 1, 0)) * lineHeight * settings.lineSpacing;
}

}  // namespace

TextLayoutResult TextLayout::Layout(std::u32string_view text, const TextLayoutSettings& settings, float xMin,
                                    float yMin, float width, float height) {
    TextLayoutResult result;
    const float fontSize = settings.fontSize;
    const std::vector<Line> lines = BreakLines(text, fontSize, settings.wrap, width);
    result.lineCount = static_cast<int>(lines.size());
    result.characters.resize(text.size());

    const float ascent = FontMetrics::Ascent(fontSize);
    const float descent = FontMetrics::Descent(fontSize);
    const float lineStep = FontMetrics::LineHeight(fontSize) * settings.lineSpacing;
    const float blockHeight = BlockHeight(result.lineCount, settings);
    const float vertical = VerticalFraction(settings.alignment);
    // The fraction shares out the free height: 0 puts the block at the top, 1 at the bottom. With
    // yMin 0, height 100, a block of 40 and 0.5, the top is at 70. A block taller than the box
    // makes the free height negative and overflows by the same rule.
    const float blockTop = yMin + height - (height - blockHeight) * vertical;
    const float horizontal = HorizontalFraction(settings.alignment);

    bool anyVisible = false;
    float penEnd = xMin;
    float lastBaseline = blockTop - ascent;
    size_t next = 0;
    // Fills the entries between two lines as zero-wide boxes at the pen position where the
    // previous line ended. It reads penEnd and lastBaseline by reference, so it must run before
    // they are moved on to the new line.
    const auto placeHidden = [&](size_t upTo, int lineIndex) {
        for (; next < upTo; ++next) {
            result.characters[next] = LaidOutCharacter{text[next],
                                                       false,
                                                       lineIndex,
                                                       penEnd,
                                                       penEnd,
                                                       lastBaseline,
                                                       lastBaseline + ascent,
                                                       lastBaseline - descent};
        }
    };
    for (size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const Line& line = lines[lineIndex];
        const int index = static_cast<int>(lineIndex);
        placeHidden(line.start, std::max(index - 1, 0));
        const float baseline = blockTop - ascent - static_cast<float>(lineIndex) * lineStep;
        // Alignment uses the trimmed width, so spaces at the end of a line do not push its visible
        // text off centre or away from the right edge.
        const float lineWidth = Width(text, line.start, line.end, fontSize, true);
        float pen = xMin + (width - lineWidth) * horizontal;
        for (size_t i = line.start; i < line.end; ++i) {
            const char32_t c = text[i];
            const float advance = FontMetrics::Advance(c, fontSize);
            LaidOutCharacter& out = result.characters[i];
            out = LaidOutCharacter{
                c, !IsSpace(c), index, pen, pen + advance, baseline, baseline + ascent, baseline - descent};
            if (out.isVisible) {
                // The first visible character sets the bounds outright. Merging it with the
                // initial zeros would stretch the bounds to the origin.
                result.xMin = anyVisible ? std::min(result.xMin, out.left) : out.left;
                result.xMax = anyVisible ? std::max(result.xMax, out.right) : out.right;
                result.yMin = anyVisible ? std::min(result.yMin, out.bottom) : out.bottom;
                result.yMax = anyVisible ? std::max(result.yMax, out.top) : out.top;
                anyVisible = true;
            }
            pen += advance;
        }
        // Entries from here up to the next line's start are the swallowed characters that
        // placeHidden fills on the next pass.
        next = line.end;
        penEnd = pen;
        lastBaseline = baseline;
    }
    placeHidden(text.size(), std::max(result.lineCount - 1, 0));
    return result;
}

float TextLayout::PreferredWidth(std::u32string_view text, float fontSize) {
    float widest = 0.0f;
    for (const Line& line : BreakLines(text, fontSize, false, 0.0f)) {
        widest = std::max(widest, Width(text, line.start, line.end, fontSize, true));
    }
    return widest;
}

float TextLayout::PreferredHeight(std::u32string_view text, const TextLayoutSettings& settings, float width) {
    const auto lineCount = static_cast<int>(BreakLines(text, settings.fontSize, settings.wrap, width).size());
    return BlockHeight(lineCount, settings);
}

}  // namespace engine

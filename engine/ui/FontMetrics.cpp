/*
 * Turns font units into sizes by scaling with fontSize / kUnitsPerEm, using constants alone, so
 * results depend only on the arguments. Advance picks a width per character, while the vertical
 * metrics are the same for the whole face.
 */
#include "engine/ui/FontMetrics.h"

#include <array>

namespace engine {

namespace {

constexpr float kUnitsPerEm = 2048.0f;
constexpr float kAscentUnits = 1901.0f;
constexpr float kDescentUnits = 483.0f;
// Characters outside the table take the face's average printable advance.
constexpr float kFallbackUnits = 1229.0f;

// Advances of U+0020 .. U+007E in font units.
constexpr std::array<unsigned short, 95> kAsciiAdvances = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,
};

}  // namespace

// Control characters other than tab, and everything from 0x7F up, take the fallback width; a tab
// is four spaces wide, 2604 units or about 20.3 at font size 16.
float FontMetrics::Advance(char32_t codePoint, float fontSize) {
    float units = kFallbackUnits;
    if (codePoint >= 0x20 && codePoint <= 0x7E) {
        // The range check above keeps the index within 0..94; 'A' (0x41) reads entry 33.
        units = kAsciiAdvances[codePoint - 0x20];
    } else if (codePoint == U'\t') {
        units = 4.0f * kAsciiAdvances[0];
    }
    return units * fontSize / kUnitsPerEm;
}

float FontMetrics::Ascent(float fontSize) {
    return kAscentUnits * fontSize / kUnitsPerEm;
}

float FontMetrics::Descent(float fontSize) {
    return kDescentUnits * fontSize / kUnitsPerEm;
}

// No extra line gap is added: at size 16 this is (1901 + 483) * 16 / 2048 = 18.625.
float FontMetrics::LineHeight(float fontSize) {
    return Ascent(fontSize) + Descent(fontSize);
}

}  // namespace engine

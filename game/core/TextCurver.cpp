/*
 * Bends a text by moving the four corner vertices of each visible character. UpdateView rebuilds
 * the flat mesh, WarpText changes it in place, and the vertices are then handed back, so each pass
 * starts from unbent positions and the bend does not add up. Until Awake has found the text, a
 * pass does nothing.
 */
#include "game/core/TextCurver.h"

#include <algorithm>
#include <cmath>

namespace quendle {
namespace {

constexpr float RadiansToDegrees = 57.29578f;
// The second sample of the curve, just right of the character, gives the tangent.
constexpr float TangentStep = 0.0001f;

engine::Vector3 RotateZ(engine::Vector3 point, float degrees) {
    const float radians = degrees / RadiansToDegrees;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {point.x * c - point.y * s, point.x * s + point.y * c, point.z};
}

}  // namespace

void TextCurver::Awake() {
    m_TextComponent = GetComponent<engine::Text>();
}

void TextCurver::UpdateView() {
    engine::Text* text = m_TextComponent.Get();
    if (text == nullptr) {
        return;
    }
    engine::TextInfo& info = text->ForceMeshUpdate();
    WarpText(info, VertexCurve, CurveScale);
    text->UpdateVertexData();
}

void TextCurver::WarpText(engine::TextInfo& info, const engine::AnimationCurve& curve, float curveScale) {
    const float minX = info.bounds.xMin();
    const float maxX = info.bounds.xMax();
    const float width = maxX - minX;
    // Texts without width (nothing visible) have no positions along the curve.
    if (!(width > 0.0f)) {
        return;
    }
    for (const engine::CharacterInfo& character : info.characterInfo) {
        // All four corners must lie inside the vertex list: with 12 vertices an index of 8 just
        // fits and 9 is skipped.
        if (!character.isVisible || character.vertexIndex < 0 ||
            static_cast<std::size_t>(character.vertexIndex) + 4 > info.vertices.size()) {
            continue;
        }
        engine::Vector3* corners = &info.vertices[static_cast<std::size_t>(character.vertexIndex)];
        // The character turns about the middle of its base line; corners 0 and 2 are opposite, so
        // their average x is the centre.
        const engine::Vector3 mid{(corners[0].x + corners[2].x) / 2.0f, character.baseLine, 0.0f};

        const float x0 = (mid.x - minX) / width;
        const float x1 = x0 + TangentStep;
        const float y0 = curve.Evaluate(x0) * curveScale;
        const float y1 = curve.Evaluate(x1) * curveScale;
        const engine::Vector3 tangent =
            engine::Vector3{x1 * width + minX, y1, 0.0f} - engine::Vector3{mid.x, y0, 0.0f};
        const engine::Vector3 direction = tangent.Normalized();
        float angle = std::acos(std::clamp(direction.x, -1.0f, 1.0f)) * RadiansToDegrees;
        // The cross product of the x axis and the tangent points out of the screen when it rises.
        if (!(tangent.y > 0.0f)) {
            // acos gives only 0 to 180 degrees, so a slope of -45 comes out as 45 and becomes 315.
            // A flat one becomes 360, which is no turn.
            angle = 360.0f - angle;
        }
        for (int i = 0; i < 4; ++i) {
            const engine::Vector3 local = corners[i] - mid;
            corners[i] = RotateZ(local, angle) + engine::Vector3{0.0f, y0, 0.0f} + mid;
        }
    }
}

}  // namespace quendle

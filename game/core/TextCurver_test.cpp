/*
 * Checks the warp first on a small mesh whose expected corners can be worked out by hand, then as
 * a component in a running engine. The mesh tests call WarpText directly and look at the vertices
 * it leaves. The component test steps frames and reads what the text displays, which covers the
 * rebuild and the handing back as well.
 */
#include "game/core/TextCurver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace quendle {
namespace {

// Three characters of width 10 and height 20 on one base line at y 0, from x 0 to 30.
engine::TextInfo ThreeCharacters() {
    engine::TextInfo info;
    info.bounds = {0.0f, 0.0f, 30.0f, 20.0f};
    for (int i = 0; i < 3; ++i) {
        const float left = 10.0f * static_cast<float>(i);
        engine::CharacterInfo character;
        character.isVisible = true;
        // Corners go bottom left, top left, top right, bottom right, so character 1 owns vertices
        // 4 to 7.
        character.vertexIndex = 4 * i;
        character.baseLine = 0.0f;
        info.characterInfo.push_back(character);
        info.vertices.push_back({left, 0.0f, 0.0f});
        info.vertices.push_back({left, 20.0f, 0.0f});
        info.vertices.push_back({left + 10.0f, 20.0f, 0.0f});
        info.vertices.push_back({left + 10.0f, 0.0f, 0.0f});
    }
    info.characterCount = 3;
    return info;
}

// Leaves z out and allows for the rounding of the sampled tangent and the rotation.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(TextCurver, AFlatCurveLiftsWithoutTurning) {
    engine::TextInfo info = ThreeCharacters();
    const engine::TextInfo before = info;
    // The curve is 0.5 throughout, so the lift is 0.5 * 4 = 2.
    TextCurver::WarpText(info, engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.5f), 4.0f);
    for (std::size_t i = 0; i < info.vertices.size(); ++i) {
        ExpectNear(info.vertices[i], before.vertices[i] + engine::Vector3{0.0f, 2.0f, 0.0f});
    }
}

TEST(TextCurver, ARisingCurveTurnsEachCharacterAlongItsTangent) {
    engine::TextInfo info = ThreeCharacters();
    // y = x over the text's width, scaled by 30: a 45 degree slope in text units.
    TextCurver::WarpText(info, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 30.0f);
    // A bottom corner lies 5 to the side of the mid point; turned by 45 degrees that is 3.54 in
    // both x and y.
    const float half = 5.0f * std::sqrt(0.5f);
    // The middle character: base mid point (15, 0) lifted to y 15, corners turned by 45 degrees.
    ExpectNear(info.vertices[4], {15.0f - half, 15.0f - half, 0.0f});
    ExpectNear(info.vertices[7], {15.0f + half, 15.0f + half, 0.0f});
    // The top left corner adds the height of 20, which after the turn leans 14.14 to the left and
    // 14.14 up.
    ExpectNear(info.vertices[5],
               {15.0f - half - 20.0f * std::sqrt(0.5f), 15.0f - half + 20.0f * std::sqrt(0.5f), 0.0f});
}

TEST(TextCurver, AFallingCurveTurnsTheOtherWay) {
    engine::TextInfo info = ThreeCharacters();
    TextCurver::WarpText(info, engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f), 30.0f);
    const float half = 5.0f * std::sqrt(0.5f);
    // The middle character is still lifted to 15, but a turn of 315 degrees puts its bottom right
    // corner below the mid point.
    ExpectNear(info.vertices[7], {15.0f + half, 15.0f - half, 0.0f});
}

TEST(TextCurver, InvisibleCharactersAndTextsWithoutWidthStayAsTheyAre) {
    engine::TextInfo info = ThreeCharacters();
    info.characterInfo[1].isVisible = false;
    TextCurver::WarpText(info, engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f), 10.0f);
    // The skipped character keeps its base line at 0 while its left neighbour is lifted by 1 * 10.
    EXPECT_FLOAT_EQ(info.vertices[4].y, 0.0f);
    EXPECT_FLOAT_EQ(info.vertices[0].y, 10.0f);

    engine::TextInfo flat = ThreeCharacters();
    // A width of zero would be a divisor in the position along the curve. The warp returns before
    // that, so the vertices must be equal exactly and not just nearly.
    flat.bounds.width = 0.0f;
    const engine::TextInfo before = flat;
    TextCurver::WarpText(flat, engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f), 10.0f);
    for (std::size_t i = 0; i < flat.vertices.size(); ++i) {
        EXPECT_EQ(flat.vertices[i], before.vertices[i]);
    }
}

TEST(TextCurver, TheComponentBendsItsTextEveryFrameWithoutCompounding) {
    engine::EngineHarness harness;
    engine::Engine& engine = harness.engine;
    engine::World& world = engine.GetWorld();
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& label = world.CreateObject("Title", &canvas);
    label.AddComponent<engine::RectTransform>().SetSizeDelta({600.0f, 100.0f});
    engine::Text& text = label.AddComponent<engine::Text>();
    text.SetText("LEVEL");
    TextCurver& curver = label.AddComponent<TextCurver>();
    curver.VertexCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    curver.CurveScale = 20.0f;

    engine.Step();
    // A copy of its own, so that later frames cannot change what they are compared with.
    const std::vector<engine::Vector3> first = text.DisplayedVertices();
    engine.StepFrames(3);
    const std::vector<engine::Vector3>& later = text.DisplayedVertices();
    ASSERT_EQ(later.size(), first.size());
    ASSERT_FALSE(first.empty());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // A bend laid on top of the last one would raise the characters further with each frame.
        EXPECT_NEAR(later[i].y, first[i].y, 1e-3);
    }
    // A rebuild without the warp gives the unbent mesh; its last vertex is compared because the
    // curve lifts the right end most.
    const engine::TextInfo& plain = text.ForceMeshUpdate();
    EXPECT_NE(plain.vertices.back().y, first.back().y);  // the bend is what was handed back
}

}  // namespace
}  // namespace quendle

/*
 * Exercises text meshes, world text and the grid layout through real components in a UiTestScene.
 * The mesh tests force a build and inspect the result directly, while the grid test steps the
 * engine so that the layout pass runs.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/WorldText.h"

namespace engine {
namespace {

using testing_ui::UiTestScene;

TEST(TextTest, MeshGivesOneQuadPerVisibleCharacterAndKeepsHandedBackVertices) {
    UiTestScene scene;
    Text& text = scene.Widget("Label", scene.Root(), {0, 0}, {400, 100}).GetGameObject().AddComponent<Text>();
    text.SetFontSize(40);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetText("x 5");
    TextInfo& info = text.ForceMeshUpdate();
    ASSERT_EQ(info.characterCount, 3);
    EXPECT_EQ(info.vertices.size(), 8u);  // the space has no quad
    // A copy, because the later SetText rebuilds the mesh and the original positions are still
    // needed for comparison.
    const CharacterInfo five = info.characterInfo[2];
    // 'x' owns vertices 0 to 3 and the space owns none, so the digit starts at 4.
    EXPECT_EQ(five.vertexIndex, 4);
    EXPECT_FLOAT_EQ(five.topRight.x - five.bottomLeft.x, FontMetrics::Advance(U'5', 40));
    EXPECT_FLOAT_EQ(five.baseLine - five.descender, FontMetrics::Descent(40));
    EXPECT_NEAR(info.bounds.Center().x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(text.RenderedWidth(), text.PreferredWidth());

    // Lift the last character and hand the vertices back: that is what is drawn.
    for (int v = 0; v < 4; ++v) {
        text.GetTextInfo().vertices[static_cast<size_t>(five.vertexIndex + v)].y += 10;
    }
    text.UpdateVertexData();
    // Index 4 is the lower-left vertex of the digit, the first of the four lifted above.
    EXPECT_FLOAT_EQ(text.DisplayedVertices()[4].y, five.bottomLeft.y + 10);
    // New content rebuilds the mesh and drops the edit.
    text.SetText("x 6");
    EXPECT_FLOAT_EQ(text.DisplayedVertices()[4].y, five.bottomLeft.y);

    // Wrapped height for a chat-bubble width.
    text.SetText("one two three four five six");
    // The narrow box must wrap and grow taller, while 2000 holds the whole sentence on one line.
    const float narrow = text.PreferredHeightFor(120);
    EXPECT_GT(narrow, text.PreferredHeightFor(2000));
    EXPECT_FLOAT_EQ(text.PreferredHeightFor(2000), FontMetrics::LineHeight(40));
}

TEST(TextTest, WorldTextCentresOnItsObject) {
    UiTestScene scene;
    WorldText& count = scene.world.CreateObject("Count").AddComponent<WorldText>();
    count.SetText("12");
    const TextInfo& info = count.ForceMeshUpdate();
    EXPECT_NEAR(info.bounds.Center().x, 0.0f, 1e-4f);
    EXPECT_NEAR(info.bounds.Center().y, 0.0f, 1e-4f);
}

// Six cells in three fixed columns make two rows. The cells start at size 1 x 1, so a width of 200
// afterwards proves that the grid resized them.
TEST(LayoutTest, GridPlacesCellsAndSizesThem) {
    UiTestScene scene;
    RectTransform& page = scene.Widget("Page", scene.Root(), {0, 0}, {700, 900});
    GridLayoutGroup& grid = page.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({200, 250});
    grid.SetSpacing({20, 30});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    grid.SetPadding({10, 10, 16, 0});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i) {
        cells.push_back(&scene.Widget("Cell" + std::to_string(i), page.GetGameObject(), {0, 0}, {1, 1}));
    }
    scene.engine.Step();
    EXPECT_FLOAT_EQ(cells[4]->Width(), 200);
    const Rect page0 = page.WorldBounds();
    const Rect cell4 = cells[4]->WorldBounds();
    // Cell 4 sits in the second column of the second row. Its left offset is padding 10 plus 200 +
    // 20, and its top offset is padding 16 plus 250 + 30.
    EXPECT_NEAR(cell4.xMin() - page0.xMin(), 10 + 220, 1e-3f);
    EXPECT_NEAR(page0.yMax() - cell4.yMax(), 16 + 280, 1e-3f);
    // Axis 1 is vertical: 16 of padding, two rows of 250 and one gap of 30 give 546.
    EXPECT_FLOAT_EQ(grid.TotalSizes(1).preferred, 16 + 2 * 250 + 30);
}

}  // namespace
}  // namespace engine

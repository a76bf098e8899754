/*
 * Checks the placement of rectangles in screen pixels on a 1080 by 1920 screen, whose centre is
 * (540, 960). The tests build widgets under the scene's root canvas, change anchors, sizes or the
 * transform, and read the result back through world corners, local positions or hit tests. Because
 * those reads bring a widget up to date themselves, most checks need no engine step. The last two
 * tests cover the canvas: its scale factor, and the list of root canvases in a world.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using testing_ui::UiTestScene;

// Compares x and y only; z is ignored.
void ExpectNear(Vector3 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInScreenPixels) {
    UiTestScene scene;
    RectTransform& panel = scene.Widget("Panel", scene.Root(), {0, 0}, {400, 200});
    RectTransform& corner = scene.Widget("Corner", panel.GetGameObject(), {10, -20}, {50, 30});
    corner.SetAnchors({0, 1}, {0, 1});
    corner.SetPivot({0, 1});
    corner.SetAnchoredPosition({10, -20});

    // The canvas covers the screen: its centre is the screen's centre.
    ExpectNear(panel.GetTransform().Position(), {540, 960});
    // The anchor is the panel's upper-left corner at (340, 1060), and the pivot is the widget's
    // own upper left. That puts the upper left at (350, 1040) and, for a size of 50 by 30, the
    // lower right at (400, 1010).
    const auto corners = corner.GetWorldCorners();
    ExpectNear(corners[1], {540 - 200 + 10, 960 + 100 - 20});  // upper left
    ExpectNear(corners[3], {540 - 200 + 60, 960 + 100 - 50});  // lower right

    RectTransform& stretched = scene.Widget("Fill", panel.GetGameObject(), {0, 0}, {0, 0});
    stretched.StretchToParent();
    stretched.SetOffsetMin({10, 10});
    // The insets now add up to 20 across and 40 down, taken from the panel's 400 by 200.
    stretched.SetOffsetMax({-10, -30});
    EXPECT_FLOAT_EQ(stretched.Width(), 380);
    EXPECT_FLOAT_EQ(stretched.Height(), 160);
    stretched.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_FLOAT_EQ(stretched.Height(), 100);
    // The anchors span the panel's height of 200, so a height of 100 is stored as 100 - 200.
    EXPECT_FLOAT_EQ(stretched.SizeDelta().y, -100);
}

TEST(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentResizesAndTransformMovesAreKept) {
    UiTestScene scene;
    RectTransform& content = scene.Widget("Content", scene.Root(), {0, 0}, {400, 200});
    RectTransform& top = scene.Widget("Top", content.GetGameObject(), {0, -10}, {100, 20});
    top.SetAnchors({0.5f, 1}, {0.5f, 1});
    top.SetAnchoredPosition({0, -10});
    // The parent's pivot is at its centre, so its top edge is at half its height.
    EXPECT_FLOAT_EQ(top.GetTransform().LocalPosition().y, 100 - 10);

    content.SetSizeDelta({400, 1000});
    // The resize touched only the parent; this read is what moves the child's transform, so it has
    // to come before the local position is checked.
    EXPECT_EQ(top.AnchoredPosition(), (Vector2{0, -10}));
    EXPECT_FLOAT_EQ(top.GetTransform().LocalPosition().y, 500 - 10);

    // A tween or script moving the transform itself moves the widget: the anchored position
    // follows.
    top.GetTransform().SetPosition({540, 960, 0});
    // The widget now sits at the parent's centre, 500 below the top edge it is anchored to.
    EXPECT_EQ(top.AnchoredPosition(), (Vector2{0, -500}));
}

TEST(RectTransformTest, HitAreaFollowsScaleAndRotation) {
    UiTestScene scene;
    RectTransform& box = scene.Widget("Box", scene.Root(), {0, 0}, {200, 100});
    // The box covers x 440 to 640 and y 910 to 1010.
    EXPECT_TRUE(box.ContainsWorldPoint({540 + 99, 960 + 49}));
    EXPECT_FALSE(box.ContainsWorldPoint({540 + 101, 960}));
    box.GetTransform().SetLocalAngle(90);
    // Turned by 90 degrees it covers x 490 to 590 and y 860 to 1060, so the two answers swap.
    EXPECT_FALSE(box.ContainsWorldPoint({540 + 99, 960}));
    EXPECT_TRUE(box.ContainsWorldPoint({540, 960 + 99}));
    box.GetTransform().SetLocalScale({0, 0, 1});
    // A box shrunk to a point does not contain even its own centre.
    EXPECT_FALSE(box.ContainsWorldPoint({540, 960}));
}

TEST(RectTransformTest, CanvasScalerTurnsReferenceUnitsIntoPixels) {
    UiTestScene scene;
    CanvasScaler& scaler = scene.Root().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1242, 2208});
    scaler.SetMatchWidthOrHeight(0.5f);
    const float expected = 1080.0f / 1242.0f;  // both ratios are equal here
    EXPECT_NEAR(scene.canvas->ScaleFactor(), expected, 1e-5f);
    RectTransform& root = *scene.Root().GetComponent<RectTransform>();
    // The root is measured in reference units: 1080 pixels divided by the scale give 1242.
    EXPECT_NEAR(root.Width(), 1242, 1e-2f);
    EXPECT_NEAR(root.Height(), 2208, 1e-2f);

    // A wider screen: halfway (in log space) between the width and the height ratios.
    Display::SetResolution(2160, 1920, false);
    // The ratios are about 1.739 and 0.870, and their geometric mean is about 1.230.
    EXPECT_NEAR(scene.canvas->ScaleFactor(), std::sqrt((2160.0f / 1242.0f) * (1920.0f / 2208.0f)), 1e-5f);
    RectTransform& edge = scene.Widget("Edge", scene.Root(), {0, 0}, {10, 10});
    edge.SetAnchors({1, 1}, {1, 1});
    edge.SetAnchoredPosition({0, 0});
    // The canvas scale turns the root's corner back into the screen's corner in pixels.
    ExpectNear(edge.GetTransform().Position(), {2160, 1920});
}

// The root canvases come from the canvases made so far, not from a search of every component:
// what they list must be what that search finds, in its order, across worlds and lifetimes.
TEST(RectTransformTest, RootCanvasesAreWhatASearchOfTheWorldFinds) {
    UiTestScene scene;
    Engine other;
    other.GetWorld().CreateObject("Elsewhere").AddComponent<Canvas>();
    auto canvasAt = [&](const char* name, int order, GameObject* parent = nullptr) -> Canvas& {
        Canvas& canvas = scene.world.CreateObject(name, parent).AddComponent<Canvas>();
        canvas.SetSortingOrder(order);
        return canvas;
    };
    canvasAt("Top", 5);
    Canvas& tie = canvasAt("Tie", 0);
    // Order -3 would put this one near the front, but a canvas under another canvas is not a root.
    canvasAt("Nested", -3, &tie.GetGameObject());
    canvasAt("Hidden", 1).GetGameObject().SetActive(false);
    canvasAt("Off", 2).SetEnabled(false);
    scene.world.Destroy(canvasAt("Gone", -1).GetGameObject());
    // Lets a frame pass after the destruction, so the list is read with one canvas gone and others
    // made later.
    scene.engine.Step();
    canvasAt("Late", 0);
    canvasAt("Below", -7);

    auto plain = [](const World& world) {
        std::vector<Canvas*> roots;
        for (Canvas* canvas : world.FindObjectsOfType<Canvas>()) {
            if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
                roots.push_back(canvas);
            }
        }
        // A stable sort keeps canvases of equal order as the search found them, which the
        // comparison relies on for the ties at 0.
        std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
            return a->SortingOrder() < b->SortingOrder();
        });
        return roots;
    };
    EXPECT_EQ(Canvas::RootCanvases(scene.world), plain(scene.world));
    EXPECT_EQ(Canvas::RootCanvases(other.GetWorld()), plain(other.GetWorld()));
    std::vector<std::string> names;
    for (const Canvas* canvas : Canvas::RootCanvases(scene.world)) {
        names.push_back(canvas->GetGameObject().Name());
    }
    // Fixed names guard against both lists being wrong in the same way. Nested, Hidden, Off and
    // Gone are left out, and Canvas is the scene's own root.
    EXPECT_EQ(names, (std::vector<std::string>{"Below", "Canvas", "Tie", "Late", "Top"}));
}

}  // namespace
}  // namespace engine

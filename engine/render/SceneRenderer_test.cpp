/*
 * Builds small worlds, captures each one through Screenshot and judges the result by reading
 * pixels back from a PNG. Capture takes its size from Display, so each test sets the resolution
 * before it captures. World-space checks find their pixel through the test's camera, while canvas
 * checks use positions worked out by hand from the rectangles. Both count y from the bottom of the
 * picture, as the game does. Shape and Box build the sprites and widgets, and Is and WhitePixels
 * turn pixels into verdicts.
 */
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlLibraries.h"
#include "engine/render/SurfaceTarget.h"
#include "engine/render/testing/PngImage.h"
#include "engine/runtime/Engine.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"

namespace engine {
namespace {

// The brick's red channel is exactly 200 and WhitePixels asks for more than 200, so of these
// colours only the ball's white counts as white.
const Color kBackground = Color::FromBytes(20, 24, 40);
const Color kWall = Color::FromBytes(120, 120, 120);
const Color kBrick = Color::FromBytes(200, 60, 60);
const Color kBall = Color::White();
const Color kButton = Color::FromBytes(40, 170, 80);

::testing::AssertionResult Is(SDL_Color actual, Color expected) {
    // Two steps of slack per channel absorb rounding in blending and conversion: 118 passes for
    // 120, 117 does not. Alpha is not compared.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    if (near(actual.r, expected.RedByte()) && near(actual.g, expected.GreenByte()) &&
        near(actual.b, expected.BlueByte())) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") expected ("
           << int(expected.RedByte()) << ", " << int(expected.GreenByte()) << ", " << int(expected.BlueByte())
           << ")";
}

// How many pixels of a screen box (game coordinates) are close to white.
int WhitePixels(const PngImage& png, float x0, float y0, float x1, float y1) {
    // Both ranges are half-open and advance one pixel at a time, so a box from 210 to 330 takes
    // 120 samples per row. Corners must be given low to high, because a reversed box runs no loop
    // and counts 0.
    int count = 0;
    for (float y = y0; y < y1; y += 1.0f) {
        for (float x = x0; x < x1; x += 1.0f) {
            const SDL_Color c = png.At(x, y);
            count += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
        }
    }
    return count;
}

// Adds a sprite centred on position, with its size in world units. The returned reference lets the
// caller reach the object again, as the bricks do to attach their number.
SpriteRenderer& Shape(World& world, const std::string& name, Vector3 position, Vector2 size, Color color,
                      SpriteRenderer::Shape shape, int order) {
    GameObject& object = world.CreateObject(name);
    object.GetTransform().SetPosition(position);
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSize(size);
    sprite.SetColor(color);
    sprite.SetShape(shape);
    sprite.SetSortingOrder(order);
    return sprite;
}

// A board: two side walls, a row of bricks with their hit counts, two balls and a button.
TEST(SceneRendererTest, AHeadlessScreenshotShowsTheBoardAndTheButton) {
    Engine engine;
    Display::SetResolution(540, 960, false);
    World& world = engine.GetWorld();
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetBackgroundColor(kBackground);

    // Walls are 0.3 wide, so the left one covers x from -3.15 to -2.85.
    Shape(world, "LeftWall", {-3.0f, 0, 0}, {0.3f, 11}, kWall, SpriteRenderer::Shape::Square, 0);
    Shape(world, "RightWall", {3.0f, 0, 0}, {0.3f, 11}, kWall, SpriteRenderer::Shape::Square, 0);
    for (int i = 0; i < 3; ++i) {
        // Bricks sit at x = -1.5, 0 and 1.5. Each is 1.2 wide, which leaves a gap of 0.3 between
        // neighbours.
        SpriteRenderer& brick =
            Shape(world, "Brick" + std::to_string(i), {-1.5f + 1.5f * static_cast<float>(i), 3, 0},
                  {1.2f, 1.2f}, kBrick, SpriteRenderer::Shape::Square, 1);
        WorldText& count = brick.GetGameObject().AddComponent<WorldText>();
        count.SetText(std::to_string(10 + i));
        count.SetFontSize(0.6f);
        // One above the brick's order of 1, so the number is drawn over its own brick and not
        // hidden beneath it.
        count.SetSortingOrder(2);
    }
    Shape(world, "Ball", {0, -1, 0}, {0.4f, 0.4f}, kBall, SpriteRenderer::Shape::Circle, 3);
    Shape(world, "Ball2", {1, -1.5f, 0}, {0.4f, 0.4f}, kBall, SpriteRenderer::Shape::Circle, 3);

    GameObject& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject& buttonObject = world.CreateObject("Play", &canvasObject);
    RectTransform& buttonRect = buttonObject.AddComponent<RectTransform>();
    // Both anchors are the middle of the bottom edge, so the position counts from (270, 0). The
    // button is centred on (270, 100) and covers x 150 to 390 and y 60 to 140, which the pixel
    // checks below rely on.
    buttonRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    buttonRect.SetSizeDelta({240, 80});
    buttonRect.SetAnchoredPosition({0, 100});
    buttonObject.AddComponent<Image>().SetColor(kButton);
    buttonObject.AddComponent<Button>();
    GameObject& labelObject = world.CreateObject("Label", &buttonObject);
    labelObject.AddComponent<RectTransform>().StretchToParent();
    Text& label = labelObject.AddComponent<Text>();
    label.SetText("PLAY");
    label.SetFontSize(40);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // Capture only draws and never steps the engine, so the one frame this test wants is run here.
    engine.Step();

    const TempFolder folder("render");
    const auto file = folder / "board.png";
    ASSERT_TRUE(Screenshot::Capture(world, file));
    const PngImage png(file);
    ASSERT_TRUE(png.Valid());
    EXPECT_EQ(png.Width(), 540);
    EXPECT_EQ(png.Height(), 960);

    // Using the camera that projects the scene keeps the checks independent of how many pixels a
    // world unit takes.
    const auto screen = [&camera](Vector3 world3) { return camera.WorldToScreenPoint(world3); };
    EXPECT_TRUE(Is(png.At(100, 900), kBackground));
    const Vector3 wall = screen({-3.0f, 0, 0});
    EXPECT_TRUE(Is(png.At(wall.x, wall.y), kWall));
    // x = -2.4 lies between the wall's inner edge at -2.85 and the first brick's left edge at
    // -2.1.
    const Vector3 gap = screen({-2.4f, 0, 0});
    EXPECT_TRUE(Is(png.At(gap.x, gap.y), kBackground));

    // Each brick shows its colour at the edge and its white number in the middle.
    for (int i = 0; i < 3; ++i) {
        const float x = -1.5f + 1.5f * static_cast<float>(i);
        // A brick reaches 0.6 from its centre, so this point is 0.1 inside the top left corner,
        // clear of the number in the middle.
        const Vector3 edge = screen({x - 0.5f, 3.5f, 0});
        EXPECT_TRUE(Is(png.At(edge.x, edge.y), kBrick)) << "brick " << i;
        const Vector3 low = screen({x - 0.3f, 2.85f, 0});
        const Vector3 high = screen({x + 0.3f, 3.15f, 0});
        EXPECT_GT(WhitePixels(png, low.x, low.y, high.x, high.y), 20) << "brick " << i;
    }
    const Vector3 ball = screen({0, -1, 0});
    EXPECT_TRUE(Is(png.At(ball.x, ball.y), kBall));
    // The point is 0.19 from the centre on both axes. That is inside a 0.4 square, but about 0.27
    // away along the diagonal, beyond the circle's radius of 0.2.
    const Vector3 ballCorner = screen({-0.19f, -0.81f, 0});
    EXPECT_TRUE(Is(png.At(ballCorner.x, ballCorner.y), kBackground));  // a circle, not a square

    // The button: green at its rim, white letters in the middle, on top of the board.
    EXPECT_TRUE(Is(png.At(270 - 110, 100 - 30), kButton));
    // The box holds 120 x 30 = 3600 samples. A low bound of 100 proves that letters were drawn
    // without tying the test to a font's exact shapes.
    EXPECT_GT(WhitePixels(png, 270 - 60, 100 - 15, 270 + 60, 100 + 15), 100);
    // x = 400 is 10 pixels past the button's right edge at 390.
    EXPECT_TRUE(Is(png.At(270 + 130, 100), kBackground));
}

// Adds a plain coloured widget under parent. Only the size is set, so the box is centred in its
// parent until a caller moves it.
GameObject& Box(World& world, const std::string& name, GameObject& parent, Vector2 size, Color color) {
    GameObject& object = world.CreateObject(name, &parent);
    object.AddComponent<RectTransform>().SetSizeDelta(size);
    object.AddComponent<Image>().SetColor(color);
    return object;
}

// Canvases draw by sorting order; a nested canvas that overrides sorting is a layer of its own.
TEST(SceneRendererTest, CanvasLayersFollowTheirSortingOrders) {
    Engine engine;
    Display::SetResolution(100, 100, false);
    World& world = engine.GetWorld();
    GameObject& base = world.CreateObject("Base");
    base.AddComponent<Canvas>();
    // The three boxes are concentric on a 100 x 100 screen: red covers 10 to 90, green 30 to 70
    // and blue 20 pixels from 40 to 60. Each visible ring therefore tells which layer is on top
    // there.
    Box(world, "Red", base, {80, 80}, Color::Red());
    GameObject& nested = world.CreateObject("Nested", &base);
    nested.AddComponent<RectTransform>().SetSizeDelta({100, 100});
    Canvas& nestedCanvas = nested.AddComponent<Canvas>();
    // Without the override, the order of 10 would have no effect and blue would be drawn along
    // with Base, as the end of this test shows.
    nestedCanvas.SetOverrideSorting(true);
    nestedCanvas.SetSortingOrder(10);
    Box(world, "Blue", nested, {20, 20}, Color::Blue());
    GameObject& middle = world.CreateObject("Middle");
    middle.AddComponent<Canvas>().SetSortingOrder(5);
    Box(world, "Green", middle, {40, 40}, Color::Green());

    const TempFolder folder("render");
    const auto file = folder / "layers.png";
    ASSERT_TRUE(Screenshot::Capture(world, file));
    const PngImage png(file);
    ASSERT_TRUE(png.Valid());
    // All three boxes cover the centre, so blue here proves that order 10 beats 5 although Nested
    // is a child of the lowest canvas. The next points leave the blue box, then the green one,
    // then all of them.
    EXPECT_TRUE(Is(png.At(50, 50), Color::Blue()));
    EXPECT_TRUE(Is(png.At(50, 35), Color::Green()));
    EXPECT_TRUE(Is(png.At(50, 15), Color::Red()));
    EXPECT_TRUE(Is(png.At(2, 2), Color::Black()));
    nestedCanvas.SetOverrideSorting(false);  // now drawn with its root, under the green layer
    ASSERT_TRUE(Screenshot::Capture(world, file));
    const PngImage flat(file);
    EXPECT_TRUE(Is(flat.At(50, 50), Color::Green()));
}

// Sprite images come from files under the assets root; a missing file draws the plain colour.
TEST(SceneRendererTest, SpriteImagesAreDrawnFromTheirFilesKeepingTheirAspectWhenAsked) {
    SdlLibraries libraries;
    const TempFolder folder("render");
    const auto root = folder / "render-assets";
    std::filesystem::create_directories(root / "sprites");
    {
        // Makes the sprite's source file on the spot: 20 x 10 pixels of solid blue. The block
        // releases this target before the scene is built.
        SurfaceTarget picture(20, 10);
        Painter(picture.Renderer()).Clear(SDL_Color{0, 0, 255, 255});
        ASSERT_TRUE(picture.SavePng(root / "sprites" / "wide.png"));
    }
    Engine engine;
    Display::SetResolution(100, 300, false);
    World& world = engine.GetWorld();
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& wide = Box(world, "Wide", canvas, {100, 100}, Color::White());
    // The screen's centre is y = 150, so this box covers y 200 to 300 and the one for the missing
    // file 0 to 100.
    wide.GetComponent<RectTransform>()->SetAnchoredPosition({0, 100});
    Image& image = *wide.GetComponent<Image>();
    image.SetSprite(Sprite::FromAsset("sprites/wide.png", 20, 10));
    // Fitting 20 x 10 into 100 x 100 gives 100 x 50, at y 225 to 275. The check at y = 290 would
    // turn blue if the picture were stretched.
    image.SetPreserveAspect(true);
    GameObject& missing = Box(world, "Missing", canvas, {100, 100}, Color::Green());
    missing.GetComponent<RectTransform>()->SetAnchoredPosition({0, -100});
    missing.GetComponent<Image>()->SetSprite(Sprite::FromAsset("sprites/none.png", 20, 10));

    const auto file = root / "shot.png";
    // The assets root is passed explicitly so that both sprite paths are looked up below the
    // temporary folder.
    ASSERT_TRUE(Screenshot::Capture(world, file, root, SceneRenderer::DefaultFontFile()));
    const PngImage png(file);
    ASSERT_TRUE(png.Valid());
    EXPECT_TRUE(Is(png.At(50, 250), Color::Blue()));   // the picture, 100 x 50 in the middle
    EXPECT_TRUE(Is(png.At(50, 290), Color::Black()));  // above it, inside the rectangle
    EXPECT_TRUE(Is(png.At(50, 50), Color::Green()));
}

// The world is drawn as usual and only the final write fails, because saving does not create
// folders. The test needs that folder to be absent.
TEST(SceneRendererTest, AnUnwritableFileIsReportedNotIgnored) {
    Engine engine;
    Display::SetResolution(64, 64, false);
    EXPECT_FALSE(Screenshot::Capture(engine.GetWorld(), "/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace engine

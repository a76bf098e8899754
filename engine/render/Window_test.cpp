#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/GameWindow.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlLibraries.h"
#include "engine/render/SurfaceTarget.h"
#include "engine/runtime/Engine.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Needs a display (run under xvfb-run); skipped on a machine without one.
TEST(WindowTest, TheWindowShowsWhatTheOffscreenFrameShows) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display";
    }
    Engine engine;
    Display::SetResolution(120, 200, false);
    World& world = engine.GetWorld();
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>().SetBackgroundColor(Color::FromBytes(10, 20, 30));
    GameObject& ball = world.CreateObject("Ball");
    SpriteRenderer& sprite = ball.AddComponent<SpriteRenderer>();
    sprite.SetShape(SpriteRenderer::Shape::Circle);
    sprite.SetSize({3, 3});
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& label = world.CreateObject("Label", &canvas);
    label.AddComponent<RectTransform>().SetSizeDelta({100, 40});
    label.GetComponent<RectTransform>()->SetAnchoredPosition({0, -70});
    label.AddComponent<Image>().SetColor(Color::FromBytes(200, 100, 0));
    label.AddComponent<Text>().SetText("Hi");

    SdlLibraries libraries;
    SurfaceTarget offscreen(120, 200);
    SceneRenderer(offscreen.Renderer(), SceneRenderer::DefaultAssetsRoot(), SceneRenderer::DefaultFontFile())
        .Draw(world, 120, 200);

    Window window("WindowTest", 120, 200);
    ASSERT_TRUE(window.Valid());
    SceneRenderer shown(window.Renderer(), SceneRenderer::DefaultAssetsRoot(),
                        SceneRenderer::DefaultFontFile());
    shown.Draw(world, 120, 200);
    std::vector<Uint32> pixels(120 * 200);
    ASSERT_EQ(
        SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 120 * 4), 0);
    window.Present();
    int differing = 0;
    for (int y = 0; y < 200; y += 3) {
        for (int x = 0; x < 120; x += 3) {
            const SDL_Color expected = offscreen.PixelAt(x, y);
            const auto* bytes = reinterpret_cast<const Uint8*>(&pixels[static_cast<size_t>(y * 120 + x)]);
            const int distance = std::abs(bytes[0] - expected.r) + std::abs(bytes[1] - expected.g) +
                                 std::abs(bytes[2] - expected.b);
            differing += distance > 24 ? 1 : 0;
        }
    }
    // Edges of shapes and glyphs may be rasterised a little differently; the picture may not.
    EXPECT_LT(differing, 40);
    EXPECT_FALSE(window.CloseRequested());
    Input::Reset();
}

TEST(GameWindowTest, OnlyPlainWebAndMailLinksGoToTheDesktop) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.com/terms", true},        {"mailto:support@example.com", true},
        {"market://details?id=com.example", false}, {"file:///etc/passwd", false},
        {"https://example.com/a b", false},         {"https://example.com/\"; rm -rf ~", false},
        {"https://example.com/\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameWindow::IsOpenableUrl(c.url), c.openable) << c.url;
    }
}

}  // namespace
}  // namespace engine

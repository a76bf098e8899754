/*
 * Checks that a real window draws the same picture as the offscreen renderer, that window and
 * application events move the focus and background flags, and that GameWindow lets through only
 * certain links. The first two tests open SDL windows and skip themselves when DISPLAY is unset;
 * the link test needs no window. The window tests finish with Input::Reset, as input is reached
 * through static calls and would otherwise carry over into the next test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Transform.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Window.h"
#include "engine/render/testing/WindowComparison.h"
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

// Needs a display (the test script gives it one under xvfb-run); skipped without one.
TEST(WindowTest, TheWindowShowsWhatTheOffscreenFrameShows) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display";
    }
    Engine engine;
    // The same 120 by 200 is passed to the comparison below, so the camera and canvas are laid out
    // for the size that is drawn.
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

    const WindowComparison comparison = CompareWindowWithOffscreen(world, 120, 200);
    ASSERT_TRUE(comparison.windowOpened);
    // The grid takes every third pixel: 40 columns by 67 rows, 2680 points. Fewer than 40 may
    // differ, which is under 1.5 percent.
    EXPECT_LT(comparison.differing, 40);
    Input::Reset();
}

// Needs a display, as above: the window's own events tell focus and background apart.
TEST(WindowTest, FocusAndBackgroundFollowTheWindowsEvents) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display";
    }
    Window window("Events", 40, 60);
    ASSERT_TRUE(window.Valid());
    // Handles what opening the window has queued, so that the steps below start from a settled
    // state.
    window.PumpEvents();
    // Queues one made-up event and has the window handle it at once. A failed ASSERT in here
    // leaves the lambda, not the test.
    const auto push = [&window](Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event event{};
        event.type = type;
        event.window.event = windowEvent;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        window.PumpEvents();
    };
    struct Step {
        Uint32 type;
        Uint8 windowEvent;
        bool focused;
        bool inBackground;
    };
    // The steps build on each other, so their order matters: each row gives both flags after its
    // event and all those before it. Focus and background are separate: restoring a minimised
    // window ends the background but leaves focus lost, and hiding a focused window leaves it
    // focused.
    const Step steps[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, false, false},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, false, true},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, false, false},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, true, false},
        {SDL_APP_WILLENTERBACKGROUND, 0, true, true},
        {SDL_APP_DIDENTERFOREGROUND, 0, true, false},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, true, true},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, true, false},
    };
    for (const Step& step : steps) {
        push(step.type, step.windowEvent);
        EXPECT_EQ(window.Focused(), step.focused) << step.type << "/" << int{step.windowEvent};
        EXPECT_EQ(window.InBackground(), step.inBackground) << step.type << "/" << int{step.windowEvent};
    }
    Input::Reset();
}

TEST(GameWindowTest, OnlyPlainWebAndMailLinksGoToTheDesktop) {
    struct Case {
        const char* url;
        bool openable;
    };
    // A link needs an accepted scheme and no character that is refused: the https links with a
    // space, a quote or a line break fail although their scheme passes. The last one has neither
    // space nor quote, so it is the line break alone that refuses it.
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

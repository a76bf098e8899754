/*
 * Drives one press and release at a point covered by two overlapping buttons, and destroys the
 * front one, or just its Button component, before the press or between press and release. Each
 * table row builds its own scene, so click counters and pending destructions do not carry over to
 * the next.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using testing_ui::UiTestScene;

constexpr Vector2 kCentre{540, 960};

TEST(EventSystem, WhatIsAboutToBeDestroyedGetsNoPointerEvents) {
    enum class Doomed { Handler, Widget };
    struct Case {
        const char* name;
        Doomed doomed;
        bool betweenPressAndRelease;
        std::string clicked;  // empty: no click at all
    };
    // A widget destroyed before the press lets the whole tap fall through to Back. Destroyed after
    // it, Back lies under the release but was not the widget pressed, so nobody gets a click.
    const Case cases[] = {
        {"button only: its image still covers the one below", Doomed::Handler, false, ""},
        {"whole widget: the one below takes the tap", Doomed::Widget, false, "Back"},
        {"whole widget after the press", Doomed::Widget, true, ""},
        {"button only after the press", Doomed::Handler, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene;
        int backClicks = 0;
        int frontClicks = 0;
        scene.MakeButton("Back", scene.Root(), {0, 0}, {400, 400}, backClicks);
        Button& front = scene.MakeButton("Front", scene.Root(), {0, 0}, {200, 200}, frontClicks);
        // No frame is run between this call and the pointer calls, so the events meet an object
        // whose destruction is still pending.
        auto destroy = [&] {
            if (c.doomed == Doomed::Handler) {
                scene.world.Destroy(front);
            } else {
                scene.world.Destroy(front.GetGameObject());
            }
        };
        EventSystem& events = scene.ui.Events();
        if (!c.betweenPressAndRelease) {
            destroy();
        }
        events.PointerDown(kCentre);
        if (c.betweenPressAndRelease) {
            destroy();
        }
        GameObject* clicked = events.PointerUp(kCentre);
        EXPECT_EQ(clicked != nullptr ? clicked->Name() : "", c.clicked);
        EXPECT_EQ(frontClicks, 0);
        EXPECT_EQ(backClicks, c.clicked.empty() ? 0 : 1);
    }
}

}  // namespace
}  // namespace engine

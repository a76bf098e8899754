#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/testing/WindowComparison.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GameplayFixture.h"

namespace quendle {
namespace {

class GameplayWindowTest : public GameplayFixture {};

// Needs a display (the test script gives it one under xvfb-run); skipped without one.
TEST_F(GameplayWindowTest, AWindowShowsALevelInProgressAsTheScreenshotDoes) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display";
    }
    engine::Display::SetResolution(270, 480, false);
    GamePlaySceneController& scene = Boot(3);
    const engine::Vector2 aim = ScreenPointOf({-1.3f, 0.5f});
    engine::Input::QueuePointer(engine::PointerAction::Down, aim);
    engine::Input::QueuePointer(engine::PointerAction::Up, aim);
    Engine().StepFrames(40);
    ASSERT_TRUE(scene.BallVolley->IsShooting);

    const engine::WindowComparison comparison = engine::CompareWindowWithOffscreen(World(), 270, 480);
    ASSERT_TRUE(comparison.windowOpened);
    // Board, walls, bricks in their colour bands, balls and the HUD.
    EXPECT_GT(comparison.colours, 10);
    // Edges of shapes and glyphs may be rasterised a little differently; the picture may not.
    EXPECT_LT(comparison.differing, comparison.compared / 25) << comparison.compared;
}

}  // namespace
}  // namespace quendle

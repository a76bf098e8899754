#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/gameplay/GameplayFixture.h"
#include "game/gameplay/GameplayProgressBar.h"

namespace quendle {
namespace {

struct ProgressCase {
    int total;
    int current;
    float width;
};

TEST(GameplayProgressBarTest, MaskWidthFollowsTheHitPointsKnockedOff) {
    const std::vector<ProgressCase> cases{
        {200, 200, 107.0f}, {200, 100, 1965.0f}, {200, 0, 3823.0f}, {0, 0, 107.0f}};
    for (const ProgressCase& c : cases) {
        const engine::Vector2 size = GameplayProgressBar::MaskSize(c.total, c.current);
        EXPECT_FLOAT_EQ(size.x, c.width) << c.total << "/" << c.current;
        EXPECT_FLOAT_EQ(size.y, 252.0f);
    }
}

class GameplayHudTest : public GameplayFixture {
protected:
    // Hidden widgets too: World::Find sees only active objects.
    engine::GameObject& Group(const char* name) {
        engine::GameObject* canvas = World().Find("GameplayCanvas");
        EXPECT_NE(canvas, nullptr);
        engine::Transform* found = canvas->GetTransform().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found->GetGameObject();
    }
};

TEST_F(GameplayHudTest, BottomGroupsSwapBetweenAimingAndShootingAndRecallWorks) {
    GamePlaySceneController& scene = Boot(4);
    Engine().Step();
    EXPECT_TRUE(Group("PowerUpButtons").ActiveSelf());
    EXPECT_FALSE(Group("GameMechanicButtons").ActiveSelf());

    scene.StartBallShooting({0.3f, 1.0f});
    Engine().StepFrames(30);
    ASSERT_TRUE(Group("GameMechanicButtons").ActiveSelf());
    EXPECT_FALSE(Group("PowerUpButtons").ActiveSelf());
    EXPECT_EQ(Ui().Click("GameplayCanvas/GameMechanicButtons/CollectBallButton"),
              engine::InputResult::Handled);
    ASSERT_TRUE(StepUntil([&] { return !scene.IsShooting && !scene.IsBallsGliding(); }, 200));
    Engine().StepFrames(30);
    EXPECT_TRUE(Group("PowerUpButtons").ActiveSelf());
    EXPECT_FALSE(Group("GameMechanicButtons").ActiveSelf());
}

TEST_F(GameplayHudTest, TheSpeedIndicatorShowsWhileTheRampRuns) {
    GamePlaySceneController& scene = Boot(2);
    Engine().Step();
    scene.UpdateTimeScale(2.0f);
    EXPECT_TRUE(Group("TimeSpeed").ActiveSelf());
    scene.UpdateTimeScale(1.0f);
    EXPECT_FALSE(Group("TimeSpeed").ActiveSelf());
}

}  // namespace
}  // namespace quendle

/*
 * Checks that a driver's tweens follow the engine's frames, each on its own clock.
 */
#include "engine/tween/TweenDriver.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

TEST(TweenDriver, RunsTweensInTheEngineFramesOnTheirClocks) {
    EngineOptions options;
    options.frameTime = std::chrono::milliseconds{125};
    Engine engine(options);
    TweenDriver driver(engine);
    EXPECT_EQ(&TweenManager::Current(), &driver.Manager());

    GameObject& object = engine.GetWorld().CreateObject("Badge");
    Tweens::LocalMoveX(object.GetTransform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    float unscaled = 0.0f;
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; })
        .SetEase(Ease::Linear)
        .SetUpdate(TweenClock::Unscaled);

    // Two frames of 0.125 s at scale 2 give 0.5 s of game time and 0.25 s of unscaled time, so the
    // two 1 s tweens part.
    Time::SetTimeScale(2.0f);
    engine.StepFrames(2);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.25f, 1e-5f);
    // At scale 0 the move holds still while the unscaled tween gains another 0.25.
    Time::SetTimeScale(0.0f);
    engine.StepFrames(2);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine

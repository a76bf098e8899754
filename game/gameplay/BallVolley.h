#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/event/EventToken.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {
class GameObject;
class WorldText;
}  // namespace engine

namespace quendle {

class BallController;
class LevelController;

// The player's ball set and its volleys: launching, the time-scale ramp, the returns, the leader
// position, the recall and the doubled set. The level scene's controller gives it the level's
// ball power; the field steps down after each volley.
class BallVolley final : public engine::Component {
public:
    static constexpr int LaunchSpacingSteps = 10;
    static constexpr double FirstSpeedUpSeconds = 7.5;
    static constexpr double SecondSpeedUpSeconds = 15.0;
    static constexpr float GlideSeconds = 0.4f;
    static constexpr float CountTextOffsetY = 0.3f;
    static constexpr int SmallBallPower = 1;
    static constexpr int BigBallPower = 100;

    engine::Event<> OnShootingStart;
    engine::Event<> OnShootingFinish;
    engine::Event<> OnAllBallsReturned;
    engine::Event<float> OnTimeScaleUpdated;

    // From the shot until the field's step after the volley is done.
    bool IsShooting = false;

    // Scene data.
    std::string SmallBallPrefab = "SmallBall";
    std::string BigBallPrefab = "BigBall";
    engine::ObjectRef<engine::WorldText> ShootingBallCountText;
    engine::ObjectRef<engine::WorldText> ReturningBallCountText;
    engine::ObjectRef<engine::GameObject> BallParent;
    engine::ObjectRef<::quendle::LevelController> LevelController;

    void OnDestroy() override;

    // Creates the ball set of a ball power at the start of the bottom line.
    void InitBalls(int totalBallPower);
    void StartBallShooting(engine::Vector2 direction);
    void CollectBalls();
    engine::Vector3 GetLeaderBallPosition() const;
    void UpdateTimeScale(float scale);
    void DoubleBalls();
    void StopBallShooting();
    // Balls still gliding to the leader position; the next shot waits for them.
    bool IsBallsGliding() const { return _glidingBallCount > 0; }

    int TotalBallPower() const { return _totalBallPower; }
    int BallCount() const { return _ballCount; }
    int ExtraBallCount() const { return _extraBallCount; }
    int ShootedBallCount() const { return _shootedBallCount; }
    int ReturnedBallCount() const { return _returnedBallCount; }
    int ReturnedBallPower() const { return _returnedBallPower; }
    const std::vector<engine::ObjectRef<BallController>>& Balls() const { return _ballControllers; }

    // Big and small balls of a ball power: power / 100 big ones and power % 100 small ones.
    static int BigBallCountOf(int ballPower);
    static int SmallBallCountOf(int ballPower);

private:
    void CreateBallSet(std::vector<engine::ObjectRef<BallController>>& into, int ballPower,
                       engine::Vector2 position);
    void Launch(BallController& ball, engine::Vector2 direction);
    engine::Routine BallShootingEnumerator(engine::Vector2 direction);
    engine::Routine TimeScaleEnumerator();
    void OnBallReturned(BallController& ball);
    void GlideToLeader(BallController& ball, bool recalled);
    void CountReturned(BallController& ball);
    // Raises OnAllBallsReturned once launching is over and every launched ball is back.
    void RaiseIfAllReturned();
    void EndVolley();
    void RevertDoubleBalls();
    void UpdateBallCountTexts();
    engine::Vector3 GetBallCountTextPos() const;

    std::vector<engine::ObjectRef<BallController>> _ballControllers;
    std::vector<engine::ObjectRef<BallController>> _extraBallControllers;
    std::vector<std::pair<engine::ObjectRef<BallController>, engine::EventToken>> _returnTokens;
    engine::Vector2 _leaderBallPosition{0.0f, -4.458f};
    int _ballCount = 0;
    int _extraBallCount = 0;
    int _totalBallPower = 0;
    int _extraBallPower = 0;
    int _shootedBallCount = 0;
    int _shootedBallPower = 0;
    int _returnedBallCount = 0;
    int _returnedBallPower = 0;
    bool _collectClicked = false;
    // Balls of the volley are still leaving the leader position.
    bool _launching = false;
    int _glidingBallCount = 0;
    std::optional<engine::Vector2> _heldShot;
    engine::RoutineHandle _ballShootingCoroutine;
    engine::RoutineHandle _timeScaleCoroutine;
    engine::EventToken _revertToken;
};

}  // namespace quendle

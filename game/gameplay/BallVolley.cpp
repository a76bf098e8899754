/*
 * Turns a ball power into a set of ball objects and runs each shot as a routine that launches them
 * one after another. A launched ball is subscribed to once, reports back through OnBallReturned,
 * and either becomes the new leader or glides to it. Two tallies run side by side: the power sums
 * decide when the volley ends, while the ball counts decide when OnAllBallsReturned is raised,
 * which waits for the glides too. InitBalls has to come before the first shot, and a doubled set
 * has to be added before the shot it belongs to. EndVolley resets the time scale and the counters,
 * and then either the field's step or StopBallShooting closes the volley.
 */
#include "game/gameplay/BallVolley.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WorldText.h"
#include "game/board/BallController.h"
#include "game/field/LevelController.h"
#include "plugins/VeltoActionExtension.h"

namespace quendle {
namespace {

using velto::VeltoActionExtension;

}  // namespace

// Integer division drops the remainder, which SmallBallCountOf picks up: power 250 gives 2 big
// balls here and 50 small ones there, so 2 * 100 + 50 is 250 again.
int BallVolley::BigBallCountOf(int ballPower) {
    return ballPower / BigBallPower;
}

int BallVolley::SmallBallCountOf(int ballPower) {
    return ballPower % BigBallPower;
}

// The handlers given to the balls capture this component, so they are taken back before it goes. A
// ball may be gone already, hence the check on each reference.
void BallVolley::OnDestroy() {
    for (auto& [ball, token] : _returnTokens) {
        if (ball) {
            ball->OnBallReturned.Remove(token);
        }
    }
    _returnTokens.clear();
}

// ---- The ball set ---------------------------------------------------------------------------

void BallVolley::CreateBallSet(std::vector<engine::ObjectRef<BallController>>& into, int ballPower,
                               engine::Vector2 position) {
    engine::Transform* parent = BallParent ? &BallParent->GetTransform() : nullptr;
    // The big balls are created first, so they also leave first. A template that builds no ball
    // ends its own loop after one logged error, and the other template is still tried.
    const auto create = [&](const std::string& templateName, int count) {
        for (int index = 0; index < count; ++index) {
            engine::GameObject* object = GetWorld().Instantiate(templateName, parent, position);
            BallController* ball = object != nullptr ? object->GetComponent<BallController>() : nullptr;
            if (ball == nullptr) {
                engine::Log::Error("GameplayScene: the ball template \"" + templateName +
                                   "\" builds no ball");
                return;
            }
            // New balls start hidden because they are stacked on one point. InitBalls shows the
            // front one, and Launch shows each ball as it leaves.
            ball->SetRendererEnabled(false);
            into.emplace_back(ball);
        }
    };
    create(BigBallPrefab, BigBallCountOf(ballPower));
    create(SmallBallPrefab, SmallBallCountOf(ballPower));
}

void BallVolley::InitBalls(int totalBallPower) {
    _totalBallPower = totalBallPower;
    _leaderBallPosition = {0.0f, BallController::BottomY};
    CreateBallSet(_ballControllers, _totalBallPower, _leaderBallPosition);
    // The count comes from what was really built, not from the power. Power 250 normally gives 52
    // balls, and fewer if a template failed.
    _ballCount = static_cast<int>(_ballControllers.size());
    if (!_ballControllers.empty()) {
        // The leader position is read back from the front ball, so the counter text and later
        // glides use the place where the ball really stands. An empty set keeps the position
        // assigned above.
        _leaderBallPosition = _ballControllers.front()->GetTransform().Position().XY();
        _ballControllers.front()->SetRendererEnabled(true);
    }
    if (ShootingBallCountText) {
        ShootingBallCountText->GetGameObject().SetActive(true);
        ShootingBallCountText->GetTransform().SetPosition(GetBallCountTextPos());
    }
    UpdateBallCountTexts();
}

engine::Vector3 BallVolley::GetLeaderBallPosition() const {
    return {_leaderBallPosition.x, _leaderBallPosition.y, 0.0f};
}

engine::Vector3 BallVolley::GetBallCountTextPos() const {
    return {_leaderBallPosition.x, _leaderBallPosition.y + CountTextOffsetY, 0.0f};
}

void BallVolley::UpdateBallCountTexts() {
    if (ShootingBallCountText) {
        // Shows the power still to be shot, not the number of balls: with 250 in the set, the
        // launch of one big ball takes the text from x250 to x150. A doubled set adds its power to
        // the sum.
        ShootingBallCountText->SetText("x" +
                                       std::to_string(_totalBallPower + _extraBallPower - _shootedBallPower));
    }
    if (ReturningBallCountText) {
        ReturningBallCountText->SetText("x" + std::to_string(_returnedBallPower));
    }
}

void BallVolley::UpdateTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
    VeltoActionExtension::SafeInvoke(OnTimeScaleUpdated, scale);
}

// ---- A volley -------------------------------------------------------------------------------

void BallVolley::StartBallShooting(engine::Vector2 direction) {
    IsShooting = true;
    // IsShooting is already true at this point, so a held shot counts as shooting while it waits.
    // A second shot during the same wait replaces the held direction.
    if (_glidingBallCount > 0) {
        // Balls of the last volley are still on their way to the leader; counting them into this
        // one would end it early. The shot leaves once they are all there.
        _heldShot = direction;
        return;
    }
    VeltoActionExtension::SafeInvoke(OnShootingStart);
    _returnedBallCount = 0;
    _returnedBallPower = 0;
    _shootedBallCount = 0;
    _shootedBallPower = 0;
    _collectClicked = false;
    // The routine runs up to its first wait inside this call, so the first ball is already
    // launched when StartBallShooting returns. The tallies above must therefore be zero before
    // this line.
    _ballShootingCoroutine = StartRoutine(BallShootingEnumerator(direction));
}

void BallVolley::Launch(BallController& ball, engine::Vector2 direction) {
    ball.SetRendererEnabled(true);
    ball.StartMovement(direction);
    // One subscription is made per launch and removed again on the return. If it were left in
    // place, the next launch would add a second one and the ball would be counted twice.
    _returnTokens.emplace_back(
        engine::ObjectRef<BallController>(ball),
        ball.OnBallReturned.Add([this](BallController& back) { OnBallReturned(back); }));
    _shootedBallPower += ball.BallPower;
    ++_shootedBallCount;
    UpdateBallCountTexts();
}

// Launches regular and extra balls in turn, with a wait after each. Three doubled balls leave as
// regular 0, extra 0, regular 1, extra 1 and so on, at physics steps 0, 10, 20 up to 50, and the
// launching ends at step 60. Counting physics steps rather than seconds keeps the spacing between
// balls the same at a higher time scale.
engine::Routine BallVolley::BallShootingEnumerator(engine::Vector2 direction) {
    _launching = true;
    _timeScaleCoroutine = StartRoutine(TimeScaleEnumerator());
    for (int index = 0; index < _ballCount; ++index) {
        // The ball count is fixed but a ball may have been destroyed, so an empty slot is skipped
        // while its wait still runs.
        if (index < static_cast<int>(_ballControllers.size()) && _ballControllers[index]) {
            Launch(*_ballControllers[index], direction);
        }
        for (int step = 0; step < LaunchSpacingSteps; ++step) {
            co_await engine::WaitForFixedUpdate();
        }
        if (_extraBallCount >= 1) {
            if (index < static_cast<int>(_extraBallControllers.size()) && _extraBallControllers[index]) {
                Launch(*_extraBallControllers[index], direction);
            }
            for (int step = 0; step < LaunchSpacingSteps; ++step) {
                co_await engine::WaitForFixedUpdate();
            }
        }
    }
    if (ShootingBallCountText) {
        ShootingBallCountText->GetGameObject().SetActive(false);
    }
    _launching = false;
    // Balls that came back during the launching raised nothing, so the check is repeated now that
    // _launching is off.
    RaiseIfAllReturned();
}

engine::Routine BallVolley::TimeScaleEnumerator() {
    // These waits run in scaled time. The second one starts at scale 2, so its 15 seconds of game
    // time take 7.5 real seconds and scale 4 is reached about 15 real seconds after the shot.
    co_await engine::WaitForSeconds(FirstSpeedUpSeconds);
    UpdateTimeScale(2.0f);
    co_await engine::WaitForSeconds(SecondSpeedUpSeconds);
    UpdateTimeScale(4.0f);
}

void BallVolley::OnBallReturned(BallController& ball) {
    for (auto it = _returnTokens.begin(); it != _returnTokens.end(); ++it) {
        if (it->first.Get() == &ball) {
            ball.OnBallReturned.Remove(it->second);
            _returnTokens.erase(it);
            // The erase has invalidated the iterator, so the loop must stop here.
            break;
        }
    }
    _returnedBallPower += ball.BallPower;
    UpdateBallCountTexts();
    // True for the first ball back: the sum started at zero and now holds just this ball. A second
    // big ball makes it 200 against its own 100, so it takes the other branch and glides.
    if (_returnedBallPower == ball.BallPower) {
        ++_returnedBallCount;
        // This ball sets the new leader position. It has to be stored before the text is placed
        // and before another ball starts to glide, since both read it.
        _leaderBallPosition = ball.GetTransform().Position().XY();
        if (ReturningBallCountText) {
            ReturningBallCountText->GetTransform().SetPosition(GetBallCountTextPos());
            ReturningBallCountText->GetGameObject().SetActive(true);
        }
        RaiseIfAllReturned();
    } else {
        GlideToLeader(ball, false);
    }
    // Measured in power as balls touch down, so the volley can end while the last ones still
    // glide. After a recall the full total may be out of reach: with 3 of 20 launched, 3 returned
    // ends it. Without the flag, a first ball back before the second leaves would match 1 to 1 and
    // end the volley early.
    const bool allBack = _returnedBallPower == _totalBallPower + _extraBallPower;
    const bool recalledBack = _collectClicked && _returnedBallPower == _shootedBallPower;
    if (allBack || recalledBack) {
        EndVolley();
    }
}

// Moves a ball to the leader and counts it as in flight until it arrives. An ordinary glide
// belongs to a ball that has already reported its return. A recalled ball has not, so it reports
// on arrival through BottomCollided and passes through OnBallReturned like the rest.
void BallVolley::GlideToLeader(BallController& ball, bool recalled) {
    ++_glidingBallCount;
    engine::ObjectRef<BallController> handle(ball);
    engine::Tweener& glide = engine::Tweens::Move(ball.GetTransform(), GetLeaderBallPosition(), GlideSeconds);
    glide.SetEase(recalled ? engine::Ease::InQuad : engine::Ease::OutQuad);
    glide.SetLink(*this);
    glide.OnComplete([this, handle, recalled] {
        // Lowered before the ball is handled, because a recalled ball's return may start another
        // glide that raises it again. It is lowered even if the ball has been destroyed, or a held
        // shot would wait forever.
        --_glidingBallCount;
        if (BallController* arrived = handle.Get()) {
            if (recalled) {
                arrived->SetSimulated(true);
                arrived->BottomCollided();
            } else {
                CountReturned(*arrived);
            }
        }
        // Comes after CountReturned, so the old volley's tallies and its doubled set are settled
        // before the new shot resets them.
        if (_glidingBallCount == 0 && _heldShot) {
            const engine::Vector2 direction = *_heldShot;
            _heldShot.reset();
            StartBallShooting(direction);
        }
    });
}

void BallVolley::CountReturned(BallController& ball) {
    ++_returnedBallCount;
    // Small balls vanish into the leader when they arrive. The first ball back never comes through
    // here, so it stays visible.
    if (ball.BallPower == SmallBallPower) {
        ball.SetRendererEnabled(false);
    }
    RaiseIfAllReturned();
}

void BallVolley::RaiseIfAllReturned() {
    // While balls are still leaving, the early ones may all be back already: that is not the
    // end of the volley (the doubled set would be undone before its balls ever left).
    if (!_launching && _shootedBallCount > 0 && _returnedBallCount == _shootedBallCount) {
        VeltoActionExtension::SafeInvoke(OnAllBallsReturned);
    }
}

void BallVolley::EndVolley() {
    if (_ballShootingCoroutine.IsValid()) {
        // Every ball is back before the wait after the last launch ran out.
        StopRoutine(_ballShootingCoroutine);
        // Stopping the routine also skips its last lines, which would hide the shooting counter
        // and clear _launching. The steps below take over the second of these.
        _ballShootingCoroutine = {};
    }
    if (_launching) {
        _launching = false;
        // A lone ball that is back during the wait after its launch could not raise the event
        // then, because _launching was still on.
        RaiseIfAllReturned();
    }
    if (_timeScaleCoroutine.IsValid()) {
        StopRoutine(_timeScaleCoroutine);
        _timeScaleCoroutine = {};
    }
    // Zero makes the counter show the full set again and turns a later CollectBalls into a no-op.
    // The ball counts stay, because balls still gliding are compared against them.
    _shootedBallPower = 0;
    UpdateTimeScale(1.0f);
    if (ShootingBallCountText) {
        ShootingBallCountText->GetGameObject().SetActive(true);
        ShootingBallCountText->GetTransform().SetPosition(GetBallCountTextPos());
    }
    if (ReturningBallCountText) {
        ReturningBallCountText->GetGameObject().SetActive(false);
    }
    UpdateBallCountTexts();
    if (LevelController && !LevelController->IsLevelFinished()) {
        // The field's wait and step lead to StopBallShooting through OnStepCompleted.
        LevelController->StartPostStepCoroutine();
        return;
    }
    StopBallShooting();
}

void BallVolley::StopBallShooting() {
    // Cleared before the event, so a listener that shoots again at once keeps the true value its
    // own shot sets.
    IsShooting = false;
    VeltoActionExtension::SafeInvoke(OnShootingFinish);
}

void BallVolley::CollectBalls() {
    if (_shootedBallPower == 0) {
        // The volley has ended (its field step may still run): nothing is out to recall.
        return;
    }
    UpdateTimeScale(1.0f);
    _collectClicked = true;
    if (_ballShootingCoroutine.IsValid()) {
        StopRoutine(_ballShootingCoroutine);
        _ballShootingCoroutine = {};
    }
    // The stopped routine can no longer clear this itself, and while it is set RaiseIfAllReturned
    // would stay silent.
    _launching = false;
    if (_timeScaleCoroutine.IsValid()) {
        StopRoutine(_timeScaleCoroutine);
        _timeScaleCoroutine = {};
    }
    // Once a ball is back, the returning counter stands at the new leader. The launch routine,
    // which normally hides the shooting counter, has just been stopped.
    if (_returnedBallPower > 0 && ShootingBallCountText) {
        ShootingBallCountText->GetGameObject().SetActive(false);
    }
    const auto recall = [this](std::vector<engine::ObjectRef<BallController>>& set) {
        for (const engine::ObjectRef<BallController>& handle : set) {
            BallController* ball = handle.Get();
            if (ball == nullptr) {
                continue;
            }
            if (ball->IsMoving()) {
                // Physics is switched off so that it does not work against the glide; the
                // completion switches it on again before the ball reports.
                ball->SetSimulated(false);
                GlideToLeader(*ball, true);
            } else {
                // A ball at rest, such as one not yet launched, still stands at the old leader
                // position and is moved across without a glide or a return.
                ball->GetTransform().SetPosition(GetLeaderBallPosition());
            }
        }
    };
    recall(_ballControllers);
    recall(_extraBallControllers);
    // Everything launched may be back already; then no return is left to end the volley.
    if (_returnedBallPower == _shootedBallPower) {
        RaiseIfAllReturned();
        EndVolley();
    }
}

void BallVolley::DoubleBalls() {
    _revertToken = OnAllBallsReturned.Add([this] { RevertDoubleBalls(); });
    // The extra set mirrors the regular one: 3 balls become 6 and the text shows x6. Its balls
    // start hidden at the leader position.
    _extraBallPower = _totalBallPower;
    const std::size_t before = _extraBallControllers.size();
    CreateBallSet(_extraBallControllers, _totalBallPower, _leaderBallPosition);
    _extraBallCount += static_cast<int>(_extraBallControllers.size() - before);
    UpdateBallCountTexts();
}

void BallVolley::RevertDoubleBalls() {
    // The subscription serves a single volley, so it is dropped first and later volleys do not
    // revert again.
    OnAllBallsReturned.Remove(_revertToken);
    _revertToken = {};
    _extraBallPower = 0;
    _extraBallCount = 0;
    // The visible leader may be an extra ball that is destroyed below, so the front regular ball
    // is shown in its place.
    if (!_ballControllers.empty() && _ballControllers.front()) {
        _ballControllers.front()->SetRendererEnabled(true);
    }
    for (auto it = _extraBallControllers.rbegin(); it != _extraBallControllers.rend(); ++it) {
        if (BallController* ball = it->Get()) {
            GetWorld().Destroy(ball->GetGameObject());
        }
    }
    _extraBallControllers.clear();
    UpdateBallCountTexts();
}

}  // namespace quendle

/*
 * Starts a routine that sits out a real-time delay, which the time scale does not stretch, and
 * then plays the animator's "Play" state.
 */
#include "game/meta/shared_popups/ClockUI.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace quendle {

void ClockUI::Start() {
    StartRoutine(PlayOnTheSecond(), "PlayOnTheSecond");
}

double ClockUI::WaitBeforePlay(double realtime) {
    const double wait = realtime - std::floor(realtime) - Lead;
    return wait > 0.0 ? wait : 0.0;
}

engine::Routine ClockUI::PlayOnTheSecond() {
    if (const double wait = WaitBeforePlay(engine::Time::RealtimeSinceStartup()); wait > 0.0) {
        co_await engine::WaitForSecondsRealtime(wait);
    }
    // The animator is looked up after the wait, so one that is gone by then is skipped.
    if (engine::Animator* animator = ClockAnimator.Get()) {
        animator->Play("Play");
    }
}

}  // namespace quendle

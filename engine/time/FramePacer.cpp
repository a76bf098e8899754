/*
 * Spaces frames on a grid of due times, sleeping only when a turn is still ahead. The clock is
 * held by reference and must outlive the pacer.
 */
#include "engine/time/FramePacer.h"

#include <thread>
#include <utility>

#include "engine/time/RealClock.h"

namespace engine {

FramePacer::FramePacer(const RealClock& clock, Nanoseconds frameTime, Sleep sleep)
    : _clock(clock),
      _frameTime(frameTime),
      _sleep(sleep ? std::move(sleep)
                   : Sleep([](Nanoseconds duration) { std::this_thread::sleep_for(duration); })),
      _lastTurn(clock.Now()) {}

void FramePacer::WaitForTurn() {
    const Nanoseconds due = _lastTurn + _frameTime;
    const Nanoseconds now = _clock.Now();
    if (now < due) {
        _sleep(due - now);
        // Storing the due time, not the wake time, takes any oversleep off the next wait.
        _lastTurn = due;
    } else if (now - due >= _frameTime) {
        _lastTurn = now;
    } else {
        _lastTurn = due;
    }
}

void FramePacer::Pass(Nanoseconds duration) {
    if (duration.count() > 0) {
        _sleep(duration);
    }
}

}  // namespace engine

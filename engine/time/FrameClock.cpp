/*
 * Turns successive real-clock readings into scaled game time, unscaled time and whole fixed steps.
 * BeginFrame must run first in a frame: it moves the clocks and fills the accumulator, which
 * BeginFixedStep then drains until it returns false. EndFixedStep has to follow each step taken,
 * since the flag it clears decides which times GameTime and DeltaTime report.
 */
#include "engine/time/FrameClock.h"

#include <algorithm>
#include <cmath>

#include "engine/ambient/Ambient.h"

namespace engine {
namespace {

constexpr double secondsPerNanosecond = 1e-9;

double ToSeconds(std::chrono::nanoseconds value) {
    return static_cast<double>(value.count()) * secondsPerNanosecond;
}

bool ToPositiveNanoseconds(double seconds, std::chrono::nanoseconds& out) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        return false;
    }
    out = std::chrono::nanoseconds{std::llround(seconds * 1e9)};
    return out.count() > 0;
}

constinit Ambient<FrameClock*> currentClock;

}  // namespace

FrameClock::FrameClock(Nanoseconds realStart) : _realStart(realStart), _lastRealNow(realStart) {}

double FrameClock::GameTime() const {
    // BeginFrame has already moved _gameTime past the whole frame, so a step reads its own time
    // instead.
    return ToSeconds(_inFixedStep ? _fixedTime : _gameTime);
}
double FrameClock::DeltaTime() const {
    return ToSeconds(_inFixedStep ? _fixedDelta : _delta);
}
double FrameClock::UnscaledTime() const {
    return ToSeconds(_unscaledTime);
}
double FrameClock::UnscaledDeltaTime() const {
    return ToSeconds(_unscaledDelta);
}
double FrameClock::RealtimeSinceStartup() const {
    return ToSeconds(_realSinceStart);
}
double FrameClock::FixedTime() const {
    return ToSeconds(_fixedTime);
}
double FrameClock::FixedDeltaTime() const {
    return ToSeconds(_fixedDelta);
}
double FrameClock::MaximumDeltaTime() const {
    return ToSeconds(_maximumDelta);
}

bool FrameClock::SetTimeScale(double scale) {
    if (!std::isfinite(scale) || scale < 0.0) {
        return false;
    }
    _timeScale = scale;
    return true;
}

bool FrameClock::SetFixedDeltaTime(double seconds) {
    return ToPositiveNanoseconds(seconds, _fixedDelta);
}

bool FrameClock::SetMaximumDeltaTime(double seconds) {
    return ToPositiveNanoseconds(seconds, _maximumDelta);
}

void FrameClock::BeginFrame(Nanoseconds realNow) {
    ++_frameCount;
    // A reading earlier than the last one counts as a zero delta, so game time does not run
    // backwards.
    const Nanoseconds realDelta = std::max(Nanoseconds{0}, realNow - _lastRealNow);
    _lastRealNow = realNow;
    _realSinceStart = realNow - _realStart;

    _unscaledDelta = realDelta;
    _unscaledTime += _unscaledDelta;
    // The cap bounds the scaled delta, so one frame's fixed steps stay bounded at any scale.
    const double scaled = static_cast<double>(realDelta.count()) * _timeScale;
    // Comparing as doubles keeps a huge product away from llround. One second at scale 4 is 4e9
    // ns, so the cap of 333'333'333 ns is used.
    _delta = scaled >= static_cast<double>(_maximumDelta.count()) ? _maximumDelta
                                                                  : Nanoseconds{std::llround(scaled)};
    _gameTime += _delta;
    _accumulator += _delta;

    // Exponential smoothing of the game delta, seeded by the first frame.
    const double delta = ToSeconds(_delta);
    // After a seed of 0.010 s, a 0.020 s frame moves the average to 0.012 s.
    _smoothDelta = _frameCount == 1 ? delta : _smoothDelta + (delta - _smoothDelta) * 0.2;
}

bool FrameClock::BeginFixedStep() {
    if (_accumulator < _fixedDelta) {
        return false;
    }
    // The remainder waits for later frames: 66'666'668 ns gives three 20 ms steps and leaves
    // 6'666'668 ns.
    _accumulator -= _fixedDelta;
    _fixedTime += _fixedDelta;
    ++_fixedStepCount;
    _inFixedStep = true;
    return true;
}

FrameClock& FrameClock::Current() {
    // Built on the first call and then shared, so settings made with no current clock persist in
    // it.
    static FrameClock fallback;
    FrameClock* current = currentClock.Get();
    return current != nullptr ? *current : fallback;
}

FrameClock* FrameClock::SetCurrent(FrameClock* clock) {
    return currentClock.Set(clock);
}

}  // namespace engine

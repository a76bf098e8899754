/*
 * Keeps one persistent host and runs its callback list once per frame. Focus, pause and quit all
 * pass through SetIsPaused. It drops a repeated value, so listeners hear only changes of state.
 */
#include "framework/platform/NorvoPlatformHost.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace norvo {
namespace {

// The wait of DoAfter: its parameters live in the routine's frame.
engine::Routine DoAfterRoutine(std::function<bool()> condition, std::function<void()> action) {
    co_await engine::NextFrame();
    co_await engine::WaitUntil(condition);
    action();
}

}  // namespace

void NorvoPlatformHost::Awake() {
    if (Instance() != nullptr && Instance() != this) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    _instance = this;
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

void NorvoPlatformHost::Update() {
    // Both frame times are passed on because each action chose scaled or unscaled time for its
    // delay.
    _callbacks->Process(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

void NorvoPlatformHost::OnApplicationQuit() {
    SetIsPaused(true);
    ApplicationQuitting.Invoke();
}

engine::RoutineHandle NorvoPlatformHost::DoAfter(std::function<bool()> condition,
                                                 std::function<void()> action) {
    return StartRoutine(DoAfterRoutine(std::move(condition), std::move(action)), "DoAfter");
}

void NorvoPlatformHost::SetIsPaused(bool paused) {
    if (paused == _isPaused) {
        return;
    }
    // Stored before the event is raised, so a listener that reads IsPaused already sees the new
    // state.
    _isPaused = paused;
    PauseStatusChanged.Invoke(paused);
}

}  // namespace norvo

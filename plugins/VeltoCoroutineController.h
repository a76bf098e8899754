#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "plugins/VeltoSingleton.h"

namespace velto {

// The shared runner of timed and chained routines. It lives on its own object kept across scene
// loads, so a routine started here outlives the scene of whoever started it; only a stop or its
// own end finishes it. Every operation does nothing (and returns an empty handle) when no engine
// runs.
class VeltoCoroutineController final : public VeltoSingleton<VeltoCoroutineController> {
public:
    static constexpr std::string_view TypeName = "VeltoCoroutineController";

    static engine::RoutineHandle StartChildCoroutine(engine::Routine routine);
    // Starts the runner's routine registered under that name.
    static engine::RoutineHandle StartChildCoroutine(std::string_view name);
    // Stops the routine and clears the caller's handle; an empty handle does nothing.
    static void StopChildCoroutine(engine::RoutineHandle& routine);
    static void StopChildCoroutine(std::string_view name);

    // The action runs after that many seconds of game time (stretched by the time scale).
    static engine::RoutineHandle DoAfterGivenTime(double seconds, std::function<void()> action);
    // The action runs after one physics step's length of game time, as it is at the call.
    static engine::RoutineHandle DoAfterFixedUpdate(std::function<void()> action);
    // Runs the routine to its end, then the action.
    static engine::RoutineHandle ProcessChildCoroutine(engine::Routine routine, std::function<void()> action);
    // Runs the routines one after another, then the action; with none, the action runs at once.
    static engine::RoutineHandle ProcessMultipleChildCoroutines(std::vector<engine::Routine> routines,
                                                                std::function<void()> action);

    engine::Routine WaitCoroutine(double seconds, std::function<void()> action);
    engine::Routine ProcessCoroutine(engine::Routine routine, std::function<void()> action);
    engine::Routine ProcessMultipleCoroutines(std::vector<engine::Routine> routines,
                                              std::function<void()> action);
};

}  // namespace velto

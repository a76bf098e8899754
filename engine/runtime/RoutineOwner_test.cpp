/*
 * Checks that a routine which destroys or deactivates its own owner runs none of its remaining
 * code, whatever it awaits next. Each case builds a fresh engine, starts StopThenWait on a Holder
 * and steps a few frames, then expects no ticks and no routine left in the world. Ticks are made
 * only after the stop, so one tick is enough to fail a case.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/routine/Waits.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

enum class Stop { Destroy, Deactivate };
// What the routine awaits right after its owner stopped it: none of it may run any more of
// the routine's code, since the owner may be freed.
enum class Next { NestedRoutine, HeldCondition, DoneOperation, NestedRoutineThatStops };

// Counts every step its routines make after the stop, in itself (freed when destroyed) and in
// the test's counter.
class Holder : public Component {
public:
    explicit Holder(int& ticks) : _ticks(ticks) {}

    Routine StopThenWait(Stop stop, Next next) {
        // Puts the stop in a later resume by the frame loop, not inside StartRoutine.
        co_await NextFrame();
        if (next == Next::NestedRoutineThatStops) {
            // The stop happens one level down: if the nested routine's return resumed this one, it
            // would go on to the increments at the end.
            co_await StopOwner(stop);
        } else {
            StopOwnerNow(stop);
            if (next == Next::NestedRoutine) {
                // Count ticks before its first wait, so merely starting the nested routine would
                // already show.
                co_await Count(&_own, &_ticks);
            } else if (next == Next::HeldCondition) {
                // This condition and the operation below are already satisfied, so neither wait
                // has a reason of its own to hold the routine back; only the stop does.
                co_await WaitUntil([] { return true; });
            } else {
                co_await WaitFor(AsyncOperation::Completed());
            }
        }
        ++_own;
        ++_ticks;
    }

private:
    static Routine Count(int* own, int* ticks) {
        for (;;) {
            // After a destroy this would write into the Holder's own freed memory, so a late step
            // is also something a memory checker can report.
            ++*own;
            ++*ticks;
            co_await NextFrame();
        }
    }

    Routine StopOwner(Stop stop) {
        StopOwnerNow(stop);
        co_return;
    }

    void StopOwnerNow(Stop stop) {
        if (stop == Stop::Destroy) {
            // Immediate and not deferred, so the routine is still in the middle of a step when its
            // owner is destroyed.
            GetWorld().DestroyImmediate(GetGameObject());
        } else {
            GetGameObject().SetActive(false);
        }
    }

    int& _ticks;
    int _own = 0;
};

TEST(RoutineOwner, ARoutineWhoseOwnerStopsItRunsNoFurtherCode) {
    struct Case {
        const char* name;
        Stop stop;
        Next next;
    };
    const Case cases[] = {
        {"destroy, nested routine", Stop::Destroy, Next::NestedRoutine},
        {"destroy, held condition", Stop::Destroy, Next::HeldCondition},
        {"destroy, done operation", Stop::Destroy, Next::DoneOperation},
        {"destroy from a nested routine", Stop::Destroy, Next::NestedRoutineThatStops},
        {"deactivate, nested routine", Stop::Deactivate, Next::NestedRoutine},
        {"deactivate, held condition", Stop::Deactivate, Next::HeldCondition},
        {"deactivate, done operation", Stop::Deactivate, Next::DoneOperation},
        {"deactivate from a nested routine", Stop::Deactivate, Next::NestedRoutineThatStops},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        int ticks = 0;
        Holder& holder = engine.GetWorld().CreateObject("Holder").AddComponent<Holder>(ticks);
        holder.StartRoutine(holder.StopThenWait(c.stop, c.next));
        engine.StepFrames(3);
        EXPECT_EQ(ticks, 0);
        EXPECT_EQ(engine.GetWorld().Routines().Count(), 0);
    }
}

}  // namespace
}  // namespace engine

/*
 * Checks how routines behave when a component in a running engine owns them: their place between
 * Update and LateUpdate, their end with the object, starting by name, and waits for scene loads
 * and asset unloads. Host writes its callbacks and ticks into one list, so the order of entries
 * shows the order within a frame. Tests start a routine, step the engine and compare that list or
 * the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/routine/Waits.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

class Host : public Component {
public:
    explicit Host(Calls& calls) : _calls(calls) {}
    void Update() override { _calls.push_back("Update"); }
    void LateUpdate() override { _calls.push_back("LateUpdate"); }

    Routine Ticker(std::string name) {
        for (;;) {
            _calls.push_back(name);
            co_await NextFrame();
        }
    }

private:
    Calls& _calls;
};

// The member order matters: object and host are references into the engine's world, so the engine
// comes before them. calls comes before the engine because Host keeps a reference to it, which
// must hold until the engine is destroyed.
class ComponentRoutines : public ::testing::Test {
protected:
    Calls calls;
    Engine engine;
    GameObject& object = engine.GetWorld().CreateObject("Screen");
    Host& host = object.AddComponent<Host>(calls);
};

TEST_F(ComponentRoutines, ResumeAfterUpdateAndBeforeLateUpdate) {
    host.StartRoutine(host.Ticker("tick"));
    engine.Step();
    // The first tick comes from StartRoutine itself, before the frame; the second is the resume
    // between the two callbacks.
    EXPECT_EQ(calls, (Calls{"tick", "Update", "tick", "LateUpdate"}));
}

TEST_F(ComponentRoutines, EndWithDeactivationAndDestructionButNotWithDisabling) {
    struct Case {
        const char* action;
        int ticksAfter;  // ticks in the two frames after the action
    };
    for (const Case& c : {Case{"disable", 2}, Case{"deactivate-parent", 0}, Case{"destroy", 0}}) {
        SCOPED_TRACE(c.action);
        GameObject& parent = engine.GetWorld().CreateObject("Parent");
        GameObject& child = engine.GetWorld().CreateObject("Child", &parent);
        Calls ticks;
        Host& owner = child.AddComponent<Host>(ticks);
        const RoutineHandle handle = owner.StartRoutine(owner.Ticker("t"), "Ticker");
        engine.Step();
        const std::string action = c.action;
        if (action == "disable") {
            owner.SetEnabled(false);
        } else if (action == "deactivate-parent") {
            parent.SetActive(false);
        } else {
            engine.GetWorld().Destroy(child);
        }
        // Drops the ticks from before the action. A routine that lives on then adds one in each of
        // the two frames, hence 2 for a disabled component.
        ticks.clear();
        engine.Step();
        engine.Step();
        EXPECT_EQ(static_cast<int>(std::count(ticks.begin(), ticks.end(), "t")), c.ticksAfter);
        EXPECT_EQ(engine.GetWorld().Routines().IsRunning(handle), c.ticksAfter > 0);
        // Host refers to the ticks of this loop turn, so it has to be gone before they go out of
        // scope.
        engine.GetWorld().DestroyImmediate(parent);
    }
}

TEST_F(ComponentRoutines, StartIsRefusedOnAnInactiveObject) {
    LogCapture log;
    object.SetActive(false);
    EXPECT_FALSE(host.StartRoutine(host.Ticker("t"), "Blink").IsValid());
    EXPECT_TRUE(log.Contains(LogType::Error, "Routine 'Blink' not started: the object 'Screen' is inactive"));
    // A refused routine does not get its first run either, so not even one tick is recorded.
    EXPECT_TRUE(calls.empty());
}

TEST_F(ComponentRoutines, StartAndStopByName) {
    LogCapture log;
    // Before any registration as after it, an unknown name is refused.
    EXPECT_FALSE(host.StartRoutine("Countdown").IsValid());
    EXPECT_TRUE(log.Contains(LogType::Error, "No routine named 'Countdown' on 'Screen'"));
    // The registered function makes a new routine for each start, so one name can run twice at a
    // time and StopRoutine then reports 2.
    host.RegisterRoutine("Countdown", [this] { return host.Ticker("count"); });
    EXPECT_TRUE(host.StartRoutine("Countdown").IsValid());
    EXPECT_TRUE(host.StartRoutine("Countdown").IsValid());
    EXPECT_EQ(host.StopRoutine("Countdown"), 2);
    EXPECT_FALSE(host.StartRoutine("Missing").IsValid());
    EXPECT_TRUE(log.Contains(LogType::Error, "No routine named 'Missing' on 'Screen'"));
    engine.Step();
    // Both ticks date from the first runs inside StartRoutine; the Step after the stop adds none.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "count"), 2);
}

// Holds an ObjectRef because the target may be destroyed during the wait; the reference then tests
// false.
Routine ReportLater(ObjectRef<GameObject> target, Calls& calls) {
    co_await WaitForSeconds(0.1);
    calls.push_back(target ? "target alive" : "target gone");
}

TEST_F(ComponentRoutines, ARunnerKeptAcrossScenesSeesDestroyedTargetsAsGone) {
    engine.Scenes().Register("Level", [](World& world) { world.CreateObject("Field"); });
    engine.Scenes().Register("Menu", [](World&) {});
    engine.Boot("Level");
    GameObject& runnerObject = engine.GetWorld().CreateObject("_Runner");
    // Keeps the runner, and with it the waiting routine, through the load of 'Menu', while 'Field'
    // goes with its scene.
    engine.GetWorld().DontDestroyOnLoad(runnerObject);
    Host& runner = runnerObject.AddComponent<Host>(calls);
    runner.StartRoutine(ReportLater(engine.GetWorld().Find("Field"), calls));
    engine.Scenes().LoadScene("Menu");
    calls.clear();
    engine.StepFrames(10);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "target gone"), 1);
}

Routine LoadAndReport(Engine& engine, Calls& calls) {
    AsyncOperation unload = engine.UnloadUnusedAssets();
    co_await WaitFor(unload);
    calls.push_back("unloaded @" + std::to_string(Time::FrameCount()));
    AsyncOperation missing = engine.Scenes().LoadSceneAsync("Nowhere");
    // A failed load counts as done too, so the wait ends and the error can be read.
    co_await WaitFor(missing);
    calls.push_back(missing.Succeeded() ? "missing loaded" : "missing failed: " + missing.Error());
    // Both loads are requested without a wait between them, so the second takes the place of the
    // first, which ends with an error that names 'Level'.
    AsyncOperation replaced = engine.Scenes().LoadSceneAsync("Menu");
    AsyncOperation load = engine.Scenes().LoadSceneAsync("Level");
    co_await WaitFor(load);
    calls.push_back("replaced: " + replaced.Error());
    calls.push_back("loaded " + engine.Scenes().ActiveScene().name + " @" +
                    std::to_string(Time::FrameCount()));
}

TEST_F(ComponentRoutines, RoutinesWaitForSceneLoadsAndAssetUnloads) {
    engine.Scenes().Register("Level", [](World&) {});
    engine.Scenes().Register("Menu", [](World&) {});
    // The load of 'Level' would otherwise destroy the host and end its routine before the last
    // report.
    engine.GetWorld().DontDestroyOnLoad(object);
    engine.Step();
    calls.clear();
    host.StartRoutine(LoadAndReport(engine, calls));
    engine.StepFrames(4);
    // The host's own callbacks land in the same list and are taken out, leaving the routine's
    // reports.
    std::erase_if(calls, [](const std::string& call) { return call == "Update" || call == "LateUpdate"; });
    EXPECT_EQ(calls, (Calls{"unloaded @3", "missing failed: no scene named 'Nowhere' is registered",
                            "replaced: replaced by a load of 'Level'", "loaded Level @4"}));
}

}  // namespace
}  // namespace engine

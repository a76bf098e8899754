/*
 * Checks the engine from outside: components, hooks and routines append strings to a list, and
 * comparing the whole list catches a missing call, an extra one and a wrong order alike. The list
 * is declared before the engine, because teardown can still write to it. The engines are headless,
 * so each Step advances time by a known amount and the fixed steps can be worked out in advance.
 * The last group writes preferences from callbacks and reads the file back through a second store.
 */
#include "engine/runtime/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/routine/Waits.h"
#include "engine/runtime/Application.h"
#include "engine/testing/TempFolder.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;
using std::chrono::milliseconds;

// Records each callback as id.Name in the order the calls arrive. It keeps a reference to the
// list, which must therefore outlive the object: OnDisable and OnDestroy still write while the
// engine is being destroyed.
class Probe : public Component {
public:
    Probe(Calls& calls, std::string id) : _calls(calls), _id(std::move(id)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) { _calls.push_back(_id + "." + what); }
    Calls& _calls;
    std::string _id;
};

// Two of these frames add up to one fixed step of 0.02 s, which the expected lists and step counts
// rely on.
EngineOptions TenMillisecondFrames() {
    EngineOptions options;
    options.frameTime = milliseconds{10};
    return options;
}

// Takes the wait as a function pointer, so one routine serves all three kinds of wait. The name is
// passed by value and lives in the coroutine's own frame, while the list is only referenced and
// must outlive the routine.
Routine Waiter(Calls& calls, WaitAwaiter (*wait)(), std::string name) {
    for (;;) {
        co_await wait();
        calls.push_back(name);
    }
}

TEST(Engine, FrameOrderWithHooks) {
    Calls calls;
    Engine engine(TenMillisecondFrames());
    Probe& probe = engine.GetWorld().CreateObject("P").AddComponent<Probe>(calls, "p");
    probe.StartRoutine(Waiter(calls, &WaitForFixedUpdate, "after-step routine"));
    probe.StartRoutine(Waiter(calls, &NextFrame, "frame routine"));
    probe.StartRoutine(Waiter(calls, &WaitForEndOfFrame, "end-of-frame routine"));
    // Writes the delta time into the list to show that a fixed-step hook reads 0.02 and not the
    // frame's 0.01; std::to_string prints it with six decimals.
    engine.AddFixedStepHook([&] { calls.push_back("physics dt=" + std::to_string(Time::DeltaTime())); });
    engine.AddFrameHook(FramePhase::BeginFrame, [&] { calls.push_back("input"); });
    engine.AddFrameHook(FramePhase::Update, [&] { calls.push_back("tweens"); });
    engine.AddFrameHook(FramePhase::LateUpdate, [&] { calls.push_back("late hook"); });
    engine.AddFrameHook(FramePhase::EndOfFrame, [&] { calls.push_back("end"); });
    engine.MainThread().Post([&] { calls.push_back("queued"); });
    // Drops the Awake and OnEnable entries that creating the object has already recorded.
    calls.clear();

    engine.Step();  // 0.01 s: no fixed step due yet
    EXPECT_EQ(calls, (Calls{"queued", "input", "p.Start", "p.Update", "tweens", "frame routine",
                            "p.LateUpdate", "late hook", "end-of-frame routine", "end"}));
    calls.clear();
    engine.Step();  // 0.02 s: one fixed step
    // The posted action and Start are missing from this second list because each runs only once.
    EXPECT_EQ(calls,
              (Calls{"input", "p.FixedUpdate", "physics dt=0.020000", "after-step routine", "p.Update",
                     "tweens", "frame routine", "p.LateUpdate", "late hook", "end-of-frame routine", "end"}));
    EXPECT_EQ(Time::FrameCount(), 2);
}

TEST(Engine, FixedStepsPerFrameFollowTheTimeScale) {
    struct Case {
        double scale;
        int stepsInTenFrames;
    };
    // Ten frames of 10 ms make 0.1 s of real time. At scale 4 that is 0.4 s of game time, and 0.4
    // / 0.02 gives 20 steps; at scale 0 game time stands still while the unscaled time still
    // reaches 0.1.
    for (const Case& c : {Case{0.0, 0}, Case{1.0, 5}, Case{2.0, 10}, Case{4.0, 20}}) {
        SCOPED_TRACE(c.scale);
        Engine engine(TenMillisecondFrames());
        int steps = 0;
        engine.AddFixedStepHook([&] { ++steps; });
        // Acts on the clock of the current engine, so it has to come after the engine is
        // constructed. A new engine for each case also starts its times from zero.
        Time::SetTimeScale(c.scale);
        engine.StepFrames(10);
        EXPECT_EQ(steps, c.stepsInTenFrames);
        EXPECT_NEAR(Time::GameTime(), 0.1 * c.scale, 1e-12);
        EXPECT_NEAR(Time::UnscaledTime(), 0.1, 1e-12);
        EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.1, 1e-12);
    }
}

TEST(Engine, RemovedHookIsNotCalledAgain) {
    Engine engine;
    int calls = 0;
    const auto id = engine.AddFrameHook(FramePhase::Update, [&] { ++calls; });
    engine.Step();
    // The first Step counted one call; the second must leave the count there.
    EXPECT_TRUE(engine.RemoveHook(id));
    engine.Step();
    EXPECT_EQ(calls, 1);
}

TEST(Engine, HookChangesDuringAPassSkipTheRemovedAndDeferTheAdded) {
    Engine engine;
    Calls calls;
    // Declared ahead of the hooks and captured by reference, because an id is known only once
    // AddFrameHook has returned.
    Engine::HookId second = 0;
    Engine::HookId self = 0;
    engine.AddFrameHook(FramePhase::Update, [&] {
        calls.push_back("first");
        // Zero marks the change as done, so the removal and the addition happen in the first frame
        // only.
        if (second != 0) {
            EXPECT_TRUE(engine.RemoveHook(second));
            second = 0;
            engine.AddFrameHook(FramePhase::Update, [&] { calls.push_back("added"); });
        }
    });
    second = engine.AddFrameHook(FramePhase::Update, [&] { calls.push_back("second"); });
    self = engine.AddFrameHook(FramePhase::Update, [&] {
        calls.push_back("self");
        // A hook may remove itself while it is running; the second attempt finds nothing and
        // returns false.
        EXPECT_TRUE(engine.RemoveHook(self));
        EXPECT_FALSE(engine.RemoveHook(self));
    });
    engine.Step();
    engine.Step();
    // Frame one gives first and self: second is removed before its turn, and added has to wait.
    // Frame two gives first and added, as self is gone.
    EXPECT_EQ(calls, (Calls{"first", "self", "first", "added"}));
}

TEST(Engine, ScopedHookLeavesItsOwnEngineAndOutlivesIt) {
    int calls = 0;
    auto first = std::make_unique<Engine>();
    ScopedHook hook = first->AddScopedFrameHook(FramePhase::BeginFrame, [&] { ++calls; });
    first->Step();
    {
        // Becomes the current engine for this block and is destroyed before the first one, which
        // keeps the nesting order that the saved pointers need.
        Engine second;
        EXPECT_TRUE(hook.IsIn(*first));
        EXPECT_FALSE(hook.IsIn(second));
        // Dropped while another engine is the current one: it still leaves the first.
        hook.Reset();
        EXPECT_FALSE(hook.IsIn(*first));
    }
    // The first engine runs another frame after the reset, so an unchanged count shows that the
    // hook really left it.
    first->Step();
    EXPECT_EQ(calls, 1);

    // The emptied handle is used again, this time to be still attached when its engine is
    // destroyed.
    hook = first->AddScopedFrameHook(FramePhase::BeginFrame, [&] { ++calls; });
    first.reset();
    hook.Reset();  // its engine is gone: nothing to leave, nothing touched
    EXPECT_EQ(calls, 1);
}

TEST(Engine, SceneLoadAtTheNextFrameBoundaryKeepsWhatIsMarkedToSurvive) {
    Calls calls;
    Engine engine;
    engine.Scenes().Register("Menu", [&](World& world) {
        world.CreateObject("Map").AddComponent<Probe>(calls, "map");
        world.CreateObject("Ui").AddComponent<Probe>(calls, "ui");
    });
    engine.Scenes().Register("Starter", [&](World& world) {
        GameObject& locator = world.CreateObject("Locator");
        locator.AddComponent<Probe>(calls, "locator");
        // Marked while the scene is being built, so the later load of Menu destroys Starter's
        // other object but leaves this one.
        world.DontDestroyOnLoad(locator);
        world.CreateObject("Starter").AddComponent<Probe>(calls, "starter");
    });
    engine.Scenes().SceneLoaded.Add(
        [&](const Scene& scene, LoadSceneMode) { calls.push_back("loaded " + scene.name); });
    engine.Scenes().ActiveSceneChanged.Add([&](const Scene& from, const Scene& to) {
        calls.push_back("changed " + from.name + "->" + to.name);
    });

    engine.Boot("Starter");
    EXPECT_EQ(calls, (Calls{"locator.Awake", "locator.OnEnable", "starter.Awake", "starter.OnEnable",
                            "changed ->Starter", "loaded Starter"}));
    engine.Step();
    calls.clear();

    ASSERT_TRUE(engine.Scenes().LoadScene("Menu"));
    // LoadScene only records the request; the old scene stays active until the next Step carries
    // it out.
    EXPECT_EQ(engine.Scenes().ActiveScene().name, "Starter");
    engine.Step();
    // The locator has no OnDisable or second Awake, and its updates come before those of the new
    // objects. FixedUpdate shows up because two default frames make about 33.3 ms, past the 20 ms
    // step, while the first frame alone fell short of it.
    EXPECT_EQ(calls,
              (Calls{"starter.OnDisable", "starter.OnDestroy", "map.Awake", "map.OnEnable", "ui.Awake",
                     "ui.OnEnable", "changed Starter->Menu", "loaded Menu", "map.Start", "ui.Start",
                     "locator.FixedUpdate", "map.FixedUpdate", "ui.FixedUpdate", "locator.Update",
                     "map.Update", "ui.Update", "locator.LateUpdate", "map.LateUpdate", "ui.LateUpdate"}));
    EXPECT_EQ(engine.Scenes().ActiveScene().name, "Menu");
    EXPECT_FALSE(engine.Scenes().LoadScene("Nowhere"));
}

// The locator pattern: the first instance keeps itself across scenes, a later copy (the scene is
// loaded again) destroys its own object in Awake and must get no Start or Update.
class Locator final : public Component {
public:
    // Static, so it is shared by every engine in the process and outlasts each of them; the test
    // that uses it resets it at the end.
    static inline ObjectRef<Locator> instance;
    Locator(Calls& calls, std::string id) : _calls(calls), _id(std::move(id)) {}
    void Awake() override {
        _calls.push_back(_id + ".Awake");
        // Destroy takes effect at the end of the frame, so the duplicate still exists after this
        // call. Returning here keeps it from replacing the first instance or marking itself to
        // survive.
        if (instance) {
            Destroy(&GetGameObject());
            return;
        }
        instance = this;
        DontDestroyOnLoad(this);
    }
    void Start() override { _calls.push_back(_id + ".Start"); }
    void Update() override { _calls.push_back(_id + ".Update"); }
    void OnDestroy() override { _calls.push_back(_id + ".OnDestroy"); }

private:
    Calls& _calls;
    std::string _id;
};

TEST(Engine, ADuplicateDestroyedInItsAwakeDuringASceneLoadGetsNoFurtherCalls) {
    Calls calls;
    Engine engine;
    int copies = 0;
    engine.Scenes().Register("Starter", [&](World& world) {
        // The counter goes up here and is only read on the next line, so the locator and the peer
        // of one load share a number.
        world.CreateObject("Locator").AddComponent<Locator>(calls, "locator" + std::to_string(++copies));
        world.CreateObject("Peer").AddComponent<Probe>(calls, "peer" + std::to_string(copies));
    });
    engine.Boot("Starter");
    engine.Step();
    calls.clear();
    engine.Scenes().LoadScene("Starter");
    engine.Step();
    // Leaves out the fixed-step calls, so the list does not depend on how many steps the frame
    // happened to hold.
    std::erase_if(calls, [](const std::string& c) { return c.find("Fixed") != std::string::npos; });
    // locator2 has nothing between Awake and its OnDestroy at the end of the frame, and not even
    // its OnEnable would be recorded. locator1 gets Update without Start, having started in the
    // frame before the reload.
    EXPECT_EQ(calls, (Calls{"peer1.OnDisable", "peer1.OnDestroy", "locator2.Awake", "peer2.Awake",
                            "peer2.OnEnable", "peer2.Start", "locator1.Update", "peer2.Update",
                            "peer2.LateUpdate", "locator2.OnDestroy"}));
    EXPECT_EQ(engine.GetWorld().FindObjectsOfType<Locator>().size(), 1u);
    // Clears the static reference so that a later test does not take its first locator for a
    // duplicate.
    Locator::instance.Reset();
}

TEST(Engine, ApplicationHooksRunAroundTheFirstScene) {
    Calls calls;
    Engine engine;
    engine.Scenes().Register(
        "Boot", [&](World& world) { world.CreateObject("Root").AddComponent<Probe>(calls, "r"); });
    engine.AddBeforeFirstSceneLoad([&] { calls.push_back("before"); });
    engine.AddAfterFirstSceneLoad([&] { calls.push_back("after"); });
    engine.Boot("Boot");
    engine.Step();
    // No FixedUpdate is listed: the first default frame of about 16.67 ms is shorter than the 20
    // ms step.
    EXPECT_EQ(calls,
              (Calls{"before", "r.Awake", "r.OnEnable", "after", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Engine, PauseFocusAndQuitReachActiveComponents) {
    Calls calls;
    {
        // The inner scope destroys the engine before the list is compared, so the comparison also
        // shows that the destructor repeats none of the calls Shutdown made.
        Engine engine;
        engine.GetWorld().CreateObject("A").AddComponent<Probe>(calls, "a");
        GameObject& hidden = engine.GetWorld().CreateObject("B");
        hidden.AddComponent<Probe>(calls, "b");
        // The OnDisable this causes is cleared from the list below. From then on the inactive
        // object receives no application callbacks and no further OnDisable, only OnDestroy.
        hidden.SetActive(false);
        engine.Step();
        calls.clear();
        engine.SetFocused(false);
        engine.SetPaused(true);
        engine.SetPaused(true);  // no change, no call
        engine.SetPaused(false);
        engine.SetFocused(true);
        // Only raises the quit request on the current engine; ending the run still takes the
        // Shutdown call.
        Application::Quit();
        EXPECT_TRUE(engine.IsQuitRequested());
        engine.Shutdown();
    }
    EXPECT_EQ(calls, (Calls{"a.Focus(false)", "a.Pause(true)", "a.Pause(false)", "a.Focus(true)", "a.Quit",
                            "a.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
}

TEST(Engine, StaticReadsFollowTheCurrentEngine) {
    Engine outer;
    Time::SetTimeScale(2.0);
    {
        Engine inner;
        EXPECT_EQ(Engine::Current(), &inner);
        // The inner engine has a clock of its own with scale 1, and the outer clock keeps its 2.0
        // until it is current again.
        EXPECT_DOUBLE_EQ(Time::TimeScale(), 1.0);
        EXPECT_EQ(SceneManager::Current(), &inner.Scenes());
    }
    EXPECT_EQ(Engine::Current(), &outer);
    EXPECT_DOUBLE_EQ(Time::TimeScale(), 2.0);
}

// Writes a preference from each callback that runs while a scene goes, the app pauses or the
// run ends, as the level field hands its totals over when it is destroyed.
class PreferenceWriter final : public Component {
public:
    explicit PreferenceWriter(std::string id) : _id(std::move(id)) {}

    void Awake() override { Write("Awake"); }
    void OnApplicationPause(bool paused) override {
        if (paused) {
            Write("Pause");
        }
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    // Needs a current store, which the fixture installs before the test body creates its engine.
    // The value has no meaning; the tests look only at which keys exist.
    void Write(const std::string& what) { Preferences::Current().SetInt(_id + "." + what, 1); }
    std::string _id;
};

class EngineSavesPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _preferences = std::make_unique<Preferences>(_dir / Preferences::kFileName);
        Preferences::SetCurrent(_preferences.get());
    }
    void TearDown() override {
        // The engine is a local of the test body and already gone by now, so its last callbacks
        // still found a store. The pointer is cleared before the store it refers to is freed.
        Preferences::SetCurrent(nullptr);
        _preferences.reset();
    }

    // The keys the next start would read from the file.
    Calls OnDisk() const {
        // Opens a second store on the same file, so keys that are set in _preferences but not yet
        // saved do not appear.
        const JsonValue stored = Preferences(_dir / Preferences::kFileName).ToJson();
        Calls keys;
        for (const auto& [key, value] : stored.items()) {
            keys.push_back(key);
        }
        return keys;
    }

    TempFolder _folder{"engine"};
    std::filesystem::path _dir = _folder.Path();
    std::unique_ptr<Preferences> _preferences;
};

TEST_F(EngineSavesPreferencesTest, ShutdownKeepsWhatTheTeardownWrote) {
    Engine engine;
    engine.GetWorld().CreateObject("Field").AddComponent<PreferenceWriter>("field");
    engine.Step();
    engine.Shutdown();
    // Checked while the engine is still alive, so the saves must come from Shutdown and not from
    // the destructor. The keys are listed alphabetically, not in call order: OnDisable runs before
    // OnDestroy.
    EXPECT_EQ(OnDisk(), (Calls{"field.Awake", "field.OnDestroy", "field.OnDisable"}));
}

TEST_F(EngineSavesPreferencesTest, EverySceneLoadSavesWhatTheOldSceneAndTheNewOneWrote) {
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct load" : "load at the frame boundary");
        // Both passes share one store and one file. Without this, keys left by the first pass,
        // including those written as its engine was destroyed, would show up in the second.
        _preferences->DeleteAll();
        ASSERT_TRUE(_preferences->Save());
        Engine engine;
        engine.Scenes().Register("Level", [](World& world) {
            world.CreateObject("Field").AddComponent<PreferenceWriter>("level");
        });
        engine.Scenes().Register(
            "Menu", [](World& world) { world.CreateObject("Map").AddComponent<PreferenceWriter>("menu"); });
        engine.Boot("Level");
        engine.Step();
        EXPECT_EQ(OnDisk(), (Calls{"level.Awake"}));

        if (direct) {
            // No Step follows the direct load: the save is attached to SceneLoaded and so does not
            // depend on the frame loop.
            ASSERT_TRUE(engine.Scenes().LoadSceneNow("Menu"));
        } else {
            ASSERT_TRUE(engine.Scenes().LoadScene("Menu"));
            engine.Step();
        }
        EXPECT_EQ(OnDisk(), (Calls{"level.Awake", "level.OnDestroy", "level.OnDisable", "menu.Awake"}));
    }
}

TEST_F(EngineSavesPreferencesTest, PausingSavesWhatThePauseCallbacksWrote) {
    Engine engine;
    engine.GetWorld().CreateObject("App").AddComponent<PreferenceWriter>("app");
    engine.Step();
    engine.SetPaused(true);
    // No scene is loaded here, so nothing was saved before the pause; that one save writes the
    // earlier Awake key as well.
    EXPECT_EQ(OnDisk(), (Calls{"app.Awake", "app.Pause"}));
}

}  // namespace
}  // namespace engine

/*
 * Pins down which component callbacks run, in what order and in which pass, as objects are
 * created, activated, moved, destroyed or unloaded with their scene. Recorder components append
 * their callbacks to a shared log, and hooks let a test change the world from inside a callback. A
 * test acts, usually runs Frame, and compares the log taken since the last TakeCalls with the full
 * expected sequence, so a surplus call fails as surely as a missing one. Weak references, events
 * bound to components and exceptions thrown by callbacks are covered as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/event/Event.h"
#include "engine/log/LogCapture.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Writes "<id>.<callback>" for every callback; hooks let a test act inside one.
class Recorder : public Component {
public:
    // Keeps a reference to the log, so the log has to outlive the component, including the
    // OnDestroy call made when the world goes away.
    Recorder(Calls& calls, std::string id) : _calls(calls), _id(std::move(id)) {}

    // A hook set on the result of AddComponent comes too late for Awake if the object is active,
    // because Awake has already run inside that call. Tests that need onAwake therefore add the
    // component in a template builder, where waking is held back until the build is complete.
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onEnable;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onDisable;
    std::function<void(Recorder&)> onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    // The hook is copied, so it may clear itself.
    void Note(const char* callback, std::function<void(Recorder&)> hook = {}) {
        // The entry is written before the hook runs, so whatever the hook triggers is listed after
        // the callback that caused it. No member is read once the hook returns, as the hook may
        // have destroyed this component.
        _calls.push_back(_id + "." + callback);
        if (hook) {
            hook(*this);
        }
    }

    Calls& _calls;
    std::string _id;
};

// The frame passes without fixed steps.
void Frame(World& world) {
    // Starts come before the first update, and destruction comes last. An object destroyed by
    // request during an update thus logs OnDisable and OnDestroy after the LateUpdate calls of the
    // others. Fixed steps are left out, so FixedUpdate appears only where a test calls
    // RunFixedUpdate itself.
    world.RunStarts();
    world.RunUpdate();
    world.RunLateUpdate();
    world.ProcessDestroyed();
}

class Lifecycle : public ::testing::Test {
protected:
    // Swapping empties the log, so each check covers just the calls since the previous one. Tests
    // also call it without using the result, to drop the calls of their setup.
    Calls TakeCalls() {
        Calls taken;
        taken.swap(calls);
        return taken;
    }

    Calls calls;  // outlives the world, whose destruction still records
    World world;
};

TEST_F(Lifecycle, InstantiateWakesTheWholeCopyInsideTheCallAndStartsItNextFrame) {
    // Although both objects are active while they are built, "built" is logged ahead of the first
    // Awake: the builder finishes first, then the copy wakes from the root down, each component
    // getting Awake and OnEnable before the next one wakes.
    world.Templates().Register("Popups/LifePopup", [this](GameObject& root) {
        root.AddComponent<Recorder>(calls, "popup");
        GameObject& child = world.CreateObject("Close", &root);
        child.AddComponent<Recorder>(calls, "close");
        calls.push_back("built");
    });
    GameObject& canvas = world.CreateObject("Canvas");

    GameObject* popup = world.Instantiate("Popups/LifePopup", &canvas.GetTransform());
    ASSERT_NE(popup, nullptr);
    calls.push_back("ArrangePopup");
    // The copy is named after the last part of the template path, without "Popups/".
    EXPECT_EQ(popup->Name(), "LifePopup");
    EXPECT_EQ(popup->Parent(), &canvas);
    EXPECT_EQ(TakeCalls(), (Calls{"built", "popup.Awake", "popup.OnEnable", "close.Awake", "close.OnEnable",
                                  "ArrangePopup"}));

    Frame(world);
    // Each pass covers the whole copy before the next pass begins: both Starts, then both Updates,
    // then both LateUpdates.
    EXPECT_EQ(TakeCalls(), (Calls{"popup.Start", "close.Start", "popup.Update", "close.Update",
                                  "popup.LateUpdate", "close.LateUpdate"}));
}

TEST_F(Lifecycle, MissingTemplateIsAnErrorNotAnObject) {
    LogCapture log;
    EXPECT_EQ(world.Instantiate("Nope"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "No template named 'Nope'"));
}

TEST_F(Lifecycle, ATemplateBuilderMayRegisterItsOwnNameAgain) {
    // The capture is long enough to live on the heap, where a freed builder would be noticed.
    world.Templates().Register("Brick", [this, tag = std::string(64, 'x')](GameObject& root) {
        // Replaces the registered builder while that very builder is running. The next line still
        // reads the captured tag, which works only if the running builder is kept alive until it
        // returns. The new builder takes effect from the next Instantiate.
        world.Templates().Register("Brick", [](GameObject& next) { next.SetTag("second"); });
        root.SetTag(tag);
    });
    GameObject* first = world.Instantiate("Brick");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Tag(), std::string(64, 'x'));
    GameObject* second = world.Instantiate("Brick", nullptr, Vector3::Zero());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Tag(), "second");
}

TEST_F(Lifecycle, ActivationTable) {
    // Each step acts on one object holding a Recorder, then runs a frame; the calls of both are
    // checked.
    GameObject& object = world.CreateObject("Shop");
    // Deactivated before the component is added, so that Awake does not run inside AddComponent
    // and the first step can expect an empty log.
    object.SetActive(false);
    object.AddComponent<Recorder>(calls, "shop");
    struct Step {
        const char* action;
        Calls expected;
    };
    // The steps build on each other and their order matters. Awake and Start appear in the first
    // activation only; the second one brings just OnEnable and the frame calls. Switching the
    // component off and on gives the same calls as switching the object.
    const std::vector<Step> steps = {
        {"frame", {}},
        {"activate", {"shop.Awake", "shop.OnEnable", "shop.Start", "shop.Update", "shop.LateUpdate"}},
        {"deactivate", {"shop.OnDisable"}},
        {"activate", {"shop.OnEnable", "shop.Update", "shop.LateUpdate"}},
        {"disable", {"shop.OnDisable"}},
        {"enable", {"shop.OnEnable", "shop.Update", "shop.LateUpdate"}},
        {"destroy-in-update", {"shop.Update", "shop.OnDisable", "shop.OnDestroy"}},
        {"frame", {}},
    };
    // The raw pointer holds up until the destroy step. The only step after that runs a plain frame
    // and does not use it.
    Recorder* recorder = object.GetComponent<Recorder>();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        const std::string action = step.action;
        if (action == "activate") {
            object.SetActive(true);
        } else if (action == "deactivate") {
            object.SetActive(false);
        } else if (action == "disable") {
            recorder->SetEnabled(false);
        } else if (action == "enable") {
            recorder->SetEnabled(true);
        } else if (action == "destroy-in-update") {
            // Destroy only marks the object here: the running Update completes, LateUpdate is
            // skipped, and the end of the same frame logs OnDisable and OnDestroy.
            recorder->onUpdate = [this](Recorder& self) { world.Destroy(self.GetGameObject()); };
        }
        Frame(world);
        EXPECT_EQ(TakeCalls(), step.expected);
    }
}

TEST_F(Lifecycle, ACallbackThatFlipsItsObjectsActivityHoldsForTheLaterComponents) {
    // Deactivated from the first OnEnable: the second component never wakes.
    GameObject& hidden = world.CreateObject("Hidden");
    hidden.SetActive(false);
    auto& first = hidden.AddComponent<Recorder>(calls, "first");
    auto& second = hidden.AddComponent<Recorder>(calls, "second");
    // Turns the object off halfway through its own activation. The first component gets its
    // matching OnDisable at once; when the pass would reach the second one, the object is inactive
    // again, so that one gets no Awake.
    first.onEnable = [](Recorder& self) {
        self.onEnable = nullptr;
        self.GetGameObject().SetActive(false);
    };
    hidden.SetActive(true);
    Frame(world);
    EXPECT_EQ(TakeCalls(), (Calls{"first.Awake", "first.OnEnable", "first.OnDisable"}));
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_FALSE(second.IsActiveAndEnabled());

    // Reactivated from the first OnDisable: the second component stays live.
    GameObject& shown = world.CreateObject("Shown");
    auto& front = shown.AddComponent<Recorder>(calls, "front");
    auto& back = shown.AddComponent<Recorder>(calls, "back");
    Frame(world);
    TakeCalls();
    // The mirror case: the object is on again before the pass reaches the second component, which
    // therefore sees neither OnDisable nor OnEnable. Clearing the hook keeps a later deactivation
    // from being undone in the same way.
    front.onDisable = [](Recorder& self) {
        self.onDisable = nullptr;
        self.GetGameObject().SetActive(true);
    };
    shown.SetActive(false);
    Frame(world);
    EXPECT_EQ(TakeCalls(), (Calls{"front.OnDisable", "front.OnEnable", "front.Update", "back.Update",
                                  "front.LateUpdate", "back.LateUpdate"}));
    EXPECT_TRUE(back.IsActiveAndEnabled());
}

// Guards the walk over the component list while it shrinks. If removing "a" moved "b" into its
// place and the walk stepped on, "b" would miss its callback.
TEST_F(Lifecycle, AComponentDestroyedDuringAnActivityChangeSkipsNoNeighbour) {
    struct Case {
        bool activating;
        Calls expected;
    };
    const Case cases[] = {
        {true,
         {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy", "b.Awake", "b.OnEnable", "c.Awake",
          "c.OnEnable"}},
        {false, {"a.OnDisable", "a.OnDestroy", "b.OnDisable", "c.OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activating ? "activating" : "deactivating");
        GameObject& object = world.CreateObject("Panel");
        // Each case starts in the opposite state, so that the SetActive below is a real change. In
        // the activating case the components have not woken yet, which is why Awake is among the
        // expected calls.
        object.SetActive(!c.activating);
        auto& a = object.AddComponent<Recorder>(calls, "a");
        object.AddComponent<Recorder>(calls, "b");
        object.AddComponent<Recorder>(calls, "c");
        Frame(world);
        TakeCalls();
        // The conditional selects one of two hooks to assign to, so "a" destroys itself in
        // OnEnable when activating and in OnDisable otherwise. In the second case OnDisable is
        // already under way and is not logged twice.
        auto destroySelf = [this](Recorder& self) { world.DestroyImmediate(self); };
        (c.activating ? a.onEnable : a.onDisable) = destroySelf;
        object.SetActive(c.activating);
        EXPECT_EQ(TakeCalls(), c.expected);
        // Removes the object and drops the calls this causes, so the next case begins with an
        // empty log.
        world.DestroyImmediate(object);
        TakeCalls();
    }
}

TEST_F(Lifecycle, StartWaitsUntilTheObjectIsFirstActive) {
    world.Templates().Register("Shop",
                               [this](GameObject& root) { root.AddComponent<Recorder>(calls, "shop"); });
    GameObject* shop = world.Instantiate("Shop");
    shop->SetActive(false);  // hidden right after creation, as an Init would
    Frame(world);
    EXPECT_EQ(TakeCalls(), (Calls{"shop.Awake", "shop.OnEnable", "shop.OnDisable"}));
    // The pending Start was kept while the object was hidden. It runs once now, after a second
    // OnEnable and without a second Awake.
    shop->SetActive(true);
    Frame(world);
    EXPECT_EQ(TakeCalls(), (Calls{"shop.OnEnable", "shop.Start", "shop.Update", "shop.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyRequestedInAwakeEndsAllFurtherCalls) {
    world.Templates().Register("Host", [this](GameObject& root) {
        auto& first = root.AddComponent<Recorder>(calls, "host");
        // The entry written after Destroy shows that the call returns and Awake runs to its end.
        first.onAwake = [this](Recorder& self) {
            world.Destroy(self.GetGameObject());
            calls.push_back("host.after-destroy");
        };
        root.AddComponent<Recorder>(calls, "addon");
    });
    ObjectRef<GameObject> host = world.Instantiate("Host");
    EXPECT_TRUE(host);  // alive until the end of the frame
    Frame(world);
    // The host was woken but not enabled, so it gets OnDestroy without OnDisable. The addon was
    // never woken and gets no callback at all, not even OnDestroy.
    EXPECT_EQ(TakeCalls(), (Calls{"host.Awake", "host.after-destroy", "host.OnDestroy"}));
    EXPECT_FALSE(host);
}

TEST_F(Lifecycle, DestroyDuringUpdateStopsLaterCallsThatFrame) {
    GameObject& a = world.CreateObject("A");
    GameObject& b = world.CreateObject("B");
    GameObject& bChild = world.CreateObject("BChild", &b);
    auto& ra = a.AddComponent<Recorder>(calls, "a");
    b.AddComponent<Recorder>(calls, "b");
    bChild.AddComponent<Recorder>(calls, "c");
    ObjectRef<GameObject> bRef = b;
    ObjectRef<Recorder> childRecorder = bChild.GetComponent<Recorder>();
    Frame(world);
    TakeCalls();

    // Runs before the updates of "b" and its child, as "a" was created first. The request covers
    // the whole subtree, so neither of them logs Update or LateUpdate, although the references
    // still read as alive.
    ra.onUpdate = [&](Recorder&) {
        world.Destroy(b);
        EXPECT_TRUE(bRef);
        EXPECT_TRUE(b.IsDestroyRequested());
    };
    Frame(world);
    // Destruction goes over the subtree twice: OnDisable for parent and child, then OnDestroy for
    // both. No object has received OnDestroy while another in the subtree is still enabled.
    EXPECT_EQ(TakeCalls(), (Calls{"a.Update", "a.LateUpdate", "b.OnDisable", "c.OnDisable", "b.OnDestroy",
                                  "c.OnDestroy"}));
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(world.ObjectCount(), 1);
}

// The frame loops pass over components whose types have no callback of their own; those that
// have one keep their creation order through additions, destructions and compaction.
TEST_F(Lifecycle, FrameCallbacksKeepCreationOrderBesideComponentsWithoutThem) {
    // Overrides Update alone, so it should turn up in the update pass and in no other.
    struct UpdateOnly : Component {
        UpdateOnly(Calls& into, std::string name) : calls(into), id(std::move(name)) {}
        void Update() override { calls.push_back(id + ".Update"); }
        Calls& calls;
        std::string id;
    };
    struct Plain : Component {};
    GameObject& object = world.CreateObject("Row");
    object.AddComponent<Plain>();
    object.AddComponent<UpdateOnly>(calls, "a");
    auto& b = object.AddComponent<Recorder>(calls, "b");
    object.AddComponent<Plain>();
    TakeCalls();
    Frame(world);
    EXPECT_EQ(TakeCalls(), (Calls{"b.Start", "a.Update", "b.Update", "b.LateUpdate"}));

    // From here on "b" is marked but still in place while "c" and "d" are added behind it. The
    // next frame has to skip it in the passes and remove it at the end.
    world.Destroy(b);
    object.AddComponent<UpdateOnly>(calls, "c");
    world.CreateObject("Later").AddComponent<Recorder>(calls, "d");
    TakeCalls();
    Frame(world);
    EXPECT_EQ(TakeCalls(), (Calls{"d.Start", "a.Update", "c.Update", "d.Update", "d.LateUpdate",
                                  "b.OnDisable", "b.OnDestroy"}));
    // The first frame after "b" is gone: the remaining components must keep the order a, c, d. The
    // separate fixed pass then reaches only "d", the one Recorder left.
    Frame(world);
    world.RunFixedUpdate();
    EXPECT_EQ(TakeCalls(), (Calls{"a.Update", "c.Update", "d.Update", "d.LateUpdate", "d.FixedUpdate"}));
}

TEST_F(Lifecycle, AChildMovedOutOfAPendingDestructionLivesOnUnlessItWasDestroyedItself) {
    GameObject& crate = world.CreateObject("Crate");
    crate.AddComponent<Recorder>(calls, "crate");
    GameObject& gem = world.CreateObject("Gem", &crate);
    gem.AddComponent<Recorder>(calls, "gem");
    GameObject& spark = world.CreateObject("Spark", &gem);
    spark.AddComponent<Recorder>(calls, "spark");
    GameObject& shine = world.CreateObject("Shine", &gem);
    shine.AddComponent<Recorder>(calls, "shine");
    ObjectRef<GameObject> shineRef = shine;
    Frame(world);
    TakeCalls();

    // Marks the whole subtree: Crate, Gem, Spark and Shine. For all but Crate the mark is merely
    // inherited at this point.
    world.Destroy(crate);
    world.Destroy(shine);                       // asked for itself as well: it goes wherever its parent goes
    gem.AddComponent<Recorder>(calls, "late");  // added while marked: it waits
    // Leaving Crate takes the inherited mark off Gem and Spark. Shine was also asked for by
    // itself, so it keeps its mark even under a parent that lives on.
    gem.GetTransform().SetParent(nullptr);
    EXPECT_FALSE(gem.IsDestroyRequested());
    EXPECT_FALSE(spark.IsDestroyRequested());
    EXPECT_TRUE(shine.IsDestroyRequested());
    Frame(world);
    // The late component wakes now that its object is no longer marked, and starts before the
    // first update. Crate and Shine go as two separate destructions, each with its own OnDisable
    // and OnDestroy pair.
    EXPECT_EQ(TakeCalls(),
              (Calls{"late.Awake", "late.OnEnable", "late.Start", "gem.Update", "spark.Update", "late.Update",
                     "gem.LateUpdate", "spark.LateUpdate", "late.LateUpdate", "crate.OnDisable",
                     "crate.OnDestroy", "shine.OnDisable", "shine.OnDestroy"}));
    EXPECT_FALSE(shineRef);
    EXPECT_EQ(world.RootObjects(), (std::vector<GameObject*>{&gem}));
    EXPECT_EQ(world.ObjectCount(), 2);
}

TEST_F(Lifecycle, ADestructionUnderWayTakesAlongWhatItsCallbacksMoveOut) {
    GameObject& crate = world.CreateObject("Crate");
    auto& recorder = crate.AddComponent<Recorder>(calls, "crate");
    GameObject& gem = world.CreateObject("Gem", &crate);
    gem.AddComponent<Recorder>(calls, "gem");
    ObjectRef<GameObject> gemRef = gem;
    Frame(world);
    TakeCalls();
    // Moves Gem out only once the destruction has begun, unlike the test before, where the move
    // came between the request and the end of the frame. By now the set of objects to go is
    // settled, so Gem is destroyed as a root.
    recorder.onDestroy = [&gem](Recorder&) { gem.GetTransform().SetParent(nullptr); };
    world.Destroy(crate);
    Frame(world);
    EXPECT_EQ(TakeCalls(), (Calls{"crate.OnDisable", "gem.OnDisable", "crate.OnDestroy", "gem.OnDestroy"}));
    EXPECT_FALSE(gemRef);
    EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(Lifecycle, DestroyImmediateActsInsideTheCall) {
    GameObject& a = world.CreateObject("A");
    GameObject& b = world.CreateObject("B");
    auto& ra = a.AddComponent<Recorder>(calls, "a");
    b.AddComponent<Recorder>(calls, "b");
    ObjectRef<GameObject> bRef = b;
    Frame(world);
    TakeCalls();
    ra.onUpdate = [&](Recorder&) {
        // "b" is updated after "a", so it is gone before its turn and logs no Update. Its two
        // closing callbacks come before "gone", which shows that they ran inside the call.
        world.DestroyImmediate(*bRef);
        calls.push_back(bRef ? "alive" : "gone");
    };
    Frame(world);
    EXPECT_EQ(TakeCalls(), (Calls{"a.Update", "b.OnDisable", "b.OnDestroy", "gone", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyImmediateOfItselfInsideItsOwnCallbacksIsSafe) {
    world.Templates().Register("SelfDestroying", [this](GameObject& root) {
        auto& recorder = root.AddComponent<Recorder>(calls, "awake");
        recorder.onAwake = [this](Recorder& self) { world.DestroyImmediate(self.GetGameObject()); };
        root.AddComponent<Recorder>(calls, "sibling");
    });
    // The object is already destroyed when Instantiate returns, so the reference reads as null
    // from the start. The sibling was never woken and logs nothing.
    ObjectRef<GameObject> copy = world.Instantiate("SelfDestroying");
    EXPECT_FALSE(copy);
    EXPECT_EQ(TakeCalls(), (Calls{"awake.Awake", "awake.OnDestroy"}));

    GameObject& object = world.CreateObject("Updating");
    auto& recorder = object.AddComponent<Recorder>(calls, "update");
    object.AddComponent<Recorder>(calls, "next");
    recorder.onUpdate = [this](Recorder& self) { world.DestroyImmediate(self.GetGameObject()); };
    Frame(world);
    // The second frame would show any call still made to the destroyed components. In the first
    // one "next" loses its Update, because the whole object went during the update before it.
    Frame(world);
    EXPECT_EQ(TakeCalls(), (Calls{"update.Awake", "update.OnEnable", "next.Awake", "next.OnEnable",
                                  "update.Start", "next.Start", "update.Update", "update.OnDisable",
                                  "next.OnDisable", "update.OnDestroy", "next.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    GameObject& object = world.CreateObject("Panel");
    auto& layout = object.AddComponent<Recorder>(calls, "layout");
    object.AddComponent<Recorder>(calls, "other");
    Frame(world);
    TakeCalls();
    ObjectRef<Recorder> layoutRef = layout;
    world.Destroy(layout);
    Frame(world);
    // The marked component is left out of this frame's updates at once, while its neighbour
    // carries on. Its own OnDisable and OnDestroy wait for the end of the frame.
    EXPECT_EQ(TakeCalls(),
              (Calls{"other.Update", "other.LateUpdate", "layout.OnDisable", "layout.OnDestroy"}));
    EXPECT_FALSE(layoutRef);
    EXPECT_EQ(object.Components().size(), 1u);
}

TEST_F(Lifecycle, WeakHandleReadsNullAndThrowsOnUseAfterDestroy) {
    GameObject& object = world.CreateObject("Widget");
    ObjectRef<Recorder> recorder = object.AddComponent<Recorder>(calls, "w");
    // A reference converts to one of a base type and back through As, and both then compare equal
    // because they refer to the same object.
    ObjectRef<Component> asBase = recorder;
    ObjectRef<GameObject> objectRef = object;
    EXPECT_EQ(asBase.As<Recorder>(), recorder);
    Object::Destroy(&object);
    // Destruction is still deferred here, so the pass is run directly instead of a whole frame.
    // From then on a reference compares equal to null, and using it throws MissingObjectError
    // instead of reaching the old object.
    world.ProcessDestroyed();
    EXPECT_EQ(recorder, nullptr);
    EXPECT_EQ(asBase.Get(), nullptr);
    EXPECT_FALSE(objectRef);
    EXPECT_THROW(objectRef->Name(), MissingObjectError);
    Object::Destroy(objectRef.Get());  // null-safe
}

TEST_F(Lifecycle, AnEventNeverCallsADestroyedComponentBoundByMember) {
    struct Listener : Component {
        int calls = 0;
        void OnGold(int) { ++calls; }
    };
    Event<int> onGoldUpdated;
    GameObject& object = world.CreateObject("Widget");
    auto& listener = object.AddComponent<Listener>();
    onGoldUpdated.Add(&listener, &Listener::OnGold);
    onGoldUpdated.Invoke(5);
    EXPECT_EQ(listener.calls, 1);
    world.Destroy(object);
    world.ProcessDestroyed();  // gone without unsubscribing
    onGoldUpdated.Invoke(6);   // must not reach freed memory (the sanitizers would tell)
    EXPECT_EQ(onGoldUpdated.Count(), 1);
    // The event skips the dead listener but keeps its entry, so the count stays 1 and the entry
    // can still be removed with the same pointer and member. From the destruction on, only the
    // listener's address is used; reading its fields would touch a dead object.
    EXPECT_TRUE(onGoldUpdated.Remove(&listener, &Listener::OnGold));
}

TEST_F(Lifecycle, ACallbacksExceptionIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    GameObject& object = world.CreateObject("Faulty");
    auto& faulty = object.AddComponent<Recorder>(calls, "faulty");
    object.AddComponent<Recorder>(calls, "next");
    // The log message names the callback, the object and the exception's text. The last recorded
    // call shows that the neighbour still gets its LateUpdate in the same frame.
    faulty.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    Frame(world);
    EXPECT_TRUE(log.Contains(LogType::Exception, "Update of a component on 'Faulty' failed: boom"));
    EXPECT_EQ(calls.back(), "next.LateUpdate");
}

TEST_F(Lifecycle, ComponentsAddedDuringStartStartInTheSamePass) {
    GameObject& object = world.CreateObject("Spawner");
    auto& spawner = object.AddComponent<Recorder>(calls, "spawner");
    // The new component wakes inside AddComponent, in the middle of the spawner's Start. The same
    // start pass then picks it up, so it does not reach its first Update without having started.
    spawner.onStart = [this](Recorder& self) {
        self.GetGameObject().AddComponent<Recorder>(calls, "spawned");
    };
    Frame(world);
    EXPECT_EQ(TakeCalls(), (Calls{"spawner.Awake", "spawner.OnEnable", "spawner.Start", "spawned.Awake",
                                  "spawned.OnEnable", "spawned.Start", "spawner.Update", "spawned.Update",
                                  "spawner.LateUpdate", "spawned.LateUpdate"}));
}

TEST_F(Lifecycle, SceneUnloadKeepsObjectsMarkedToSurvive) {
    // Fetched before anything is created, so it names the scene that the objects below are made
    // in.
    const Scene first = world.ActiveScene();
    GameObject& kept = world.CreateObject("Locator");
    kept.AddComponent<Recorder>(calls, "kept");
    GameObject& child = world.CreateObject("Runner", &kept);
    world.DontDestroyOnLoad(child);  // stands for its root, with a warning
    GameObject& scoped = world.CreateObject("Level");
    scoped.AddComponent<Recorder>(calls, "level");
    GameObject& scopedChild = world.CreateObject("Brick", &scoped);
    scopedChild.AddComponent<Recorder>(calls, "brick");
    TakeCalls();

    world.UnloadScene(first);
    // Kept was made in the unloaded scene too, but has moved to the surviving one together with
    // its child and logs nothing. The other tree goes as a unit, with all OnDisable calls ahead of
    // the OnDestroy calls.
    EXPECT_EQ(TakeCalls(),
              (Calls{"level.OnDisable", "brick.OnDisable", "level.OnDestroy", "brick.OnDestroy"}));
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_EQ(kept.GetScene(), world.DontDestroyOnLoadScene());
    EXPECT_EQ(world.RootObjects(world.DontDestroyOnLoadScene()), (std::vector<GameObject*>{&kept}));
}

TEST_F(Lifecycle, ObjectsMadeWhileASceneUnloadsGoWithIt) {
    const Scene level = world.ActiveScene();
    GameObject& brick = world.CreateObject("Brick");
    // Debris is created in the scene that is just being unloaded. It wakes normally and must be
    // destroyed by the same UnloadScene call, so one fixed list of objects taken at the start
    // would not be enough.
    brick.AddComponent<Recorder>(calls, "brick").onDestroy = [this](Recorder&) {
        world.CreateObject("Debris").AddComponent<Recorder>(calls, "debris");
    };
    TakeCalls();
    world.UnloadScene(level);
    EXPECT_EQ(TakeCalls(), (Calls{"brick.OnDisable", "brick.OnDestroy", "debris.Awake", "debris.OnEnable",
                                  "debris.OnDisable", "debris.OnDestroy"}));
    EXPECT_TRUE(world.RootObjects(level).empty());
    EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(Lifecycle, DestroyAllRunsTheCallbacksOfEveryObject) {
    GameObject& object = world.CreateObject("A");
    object.AddComponent<Recorder>(calls, "a");
    // Puts the object beyond the reach of a scene unload, to show that DestroyAll takes the
    // surviving scene along as well.
    world.DontDestroyOnLoad(object);
    TakeCalls();
    world.DestroyAll();
    EXPECT_EQ(TakeCalls(), (Calls{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(world.ObjectCount(), 0);
}

}  // namespace
}  // namespace engine

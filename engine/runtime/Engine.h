#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/runtime/EngineOptions.h"
#include "engine/runtime/FramePhase.h"
#include "engine/runtime/HookList.h"
#include "engine/runtime/InputRouter.h"
#include "engine/runtime/ScopedHook.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "engine/time/RealClock.h"

namespace engine {

// One run of the game: the clocks, the world of objects, the scenes, the main-thread queue and
// the hooks of the engine services. One instance per run (tests make a fresh one each); while it
// lives it is Engine::Current() and its clock and scenes are what Time and SceneManager read.
// The current preferences store is saved after every scene load, on pause and at shutdown.
//
// A frame (Step), in order:
//  1. a requested scene load is carried out;
//  2. the clocks advance (headless: by exactly the frame time);
//  3. the main-thread queue runs what was posted before the frame;
//  4. the BeginFrame hooks (the input queued before the frame is applied);
//  5. start pass;
//  6. each due fixed step: FixedUpdate, then the fixed-step hooks (physics), then the routines
//     waiting for a fixed step;
//  7. start pass (for what the fixed steps created), Update, the Update hooks;
//  8. routines (next frame, game and real time waits, wait-until, async operations);
//  9. LateUpdate, the LateUpdate hooks;
// 10. end-of-frame routines, the EndOfFrame hooks, due asset unloads complete, then deferred
//     destruction.
class Engine final {
public:
    using HookId = HookList::Id;
    using Hook = HookList::Hook;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the run, or nullptr.
    static Engine* Current();

    World& GetWorld() { return *_world; }
    FrameClock& Clock() { return _clock; }
    SceneManager& Scenes() { return *_scenes; }
    MainThreadQueue& MainThread() { return _mainThread; }
    InputRouter& Input() { return _input; }
    Screen& GetScreen() { return _screen; }
    bool IsHeadless() const { return _options.headless; }

    // Runs after each fixed step's FixedUpdate, with Time reading the fixed step.
    HookId AddFixedStepHook(Hook hook);
    HookId AddFrameHook(FramePhase phase, Hook hook);
    bool RemoveHook(HookId id);
    // For owners that may outlive this engine or meet another: the hook goes with the handle.
    [[nodiscard]] ScopedHook AddScopedFrameHook(FramePhase phase, Hook hook);

    // Application hooks: run by Boot before the first scene loads, and after it has loaded (its
    // objects awake, before their first frame).
    void AddBeforeFirstSceneLoad(Hook hook) { _beforeFirstScene.push_back(std::move(hook)); }
    void AddAfterFirstSceneLoad(Hook hook) { _afterFirstScene.push_back(std::move(hook)); }
    // Runs the application hooks around loading `firstScene`; an empty name keeps the empty
    // start scene. Step boots with no scene when Boot was not called.
    void Boot(std::string_view firstScene = {});
    bool IsBooted() const { return _booted; }

    void Step();
    void StepFrames(int frames);
    // Headless: the real time a frame lasts.
    void SetFrameTime(std::chrono::nanoseconds frameTime) { _options.frameTime = frameTime; }
    std::chrono::nanoseconds FrameTime() const { return _options.frameTime; }
    // Headless: lets real time pass without frames (the app in the background).
    void AdvanceRealTime(std::chrono::nanoseconds by);

    // Application state, forwarded to every active component when it changes. Pausing (the app
    // sent to the background, where a phone often ends it without a word) then saves the
    // preferences.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return _paused; }
    bool IsFocused() const { return _focused; }

    // Frees what nothing uses any more; completes at the end of the next frame.
    AsyncOperation UnloadUnusedAssets();

    // Asks the run to end after the current frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    // OnApplicationQuit to every active component, a save of the preferences, then everything
    // is destroyed and the preferences are saved again (for what OnDisable and OnDestroy wrote).
    // Once only.
    void Shutdown();

private:
    friend class ScopedHook;
    // Hook kinds: 0 the fixed step, 1 + FramePhase the frame phases.
    static int KindOf(FramePhase phase) { return 1 + static_cast<int>(phase); }
    const std::shared_ptr<HookList>& Hooks() const { return _hooks; }
    void RunMainThreadQueue();
    void CompleteUnloads();

    EngineOptions _options;
    ManualRealClock _manualClock;
    SteadyRealClock _steadyClock;
    const RealClock* _realClock;
    FrameClock _clock;
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneManager> _scenes;
    MainThreadQueue _mainThread;
    InputRouter _input;
    Screen _screen;
    std::shared_ptr<HookList> _hooks = std::make_shared<HookList>();
    std::vector<Hook> _beforeFirstScene;
    std::vector<Hook> _afterFirstScene;
    std::vector<std::pair<std::int64_t, AsyncOperation>> _unloads;
    Engine* _previousEngine;
    FrameClock* _previousClock;
    SceneManager* _previousScenes;
    bool _booted = false;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    bool _shutDown = false;
};

}  // namespace engine

/*
 * Drives a game run by handing each stage of a frame to the world, the clock, the scenes and the
 * hook list in a fixed sequence. Construction installs this engine, its clock and its scenes as
 * the current ones and keeps those they replace; destruction puts these back, so engines must nest
 * like a stack. Boot hooks, scene loads, queued actions and unload completions go through Guarded
 * with a label naming the stage.
 */
#include "engine/runtime/Engine.h"

#include "engine/ambient/Ambient.h"
#include "engine/main_thread/MainThread.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Guarded.h"

namespace engine {
namespace {

constinit Ambient<Engine*> currentEngine;

}  // namespace

// A supplied realClock wins over headless, and the manual clock is then left unused. The
// initialisers rely on the declaration order in the class: both built-in clocks exist before
// _realClock points at one, and _clock reads its start time through that pointer.
Engine::Engine(EngineOptions options)
    : _options(options),
      _realClock(options.realClock != nullptr ? options.realClock
                 : options.headless           ? static_cast<const RealClock*>(&_manualClock)
                                              : &_steadyClock),
      _clock(_realClock->Now()),
      _world(std::make_unique<World>()),
      _scenes(std::make_unique<SceneManager>(*_world)),
      _previousEngine(currentEngine.Set(this)),
      _previousClock(FrameClock::SetCurrent(&_clock)),
      _previousScenes(SceneManager::SetCurrent(_scenes.get())) {
    MainThread::Mark();
    // Every load, the frame loop's and the direct ones alike: what the old scene wrote while it
    // was destroyed and what the new one wrote while waking reach the disk.
    _scenes->SceneLoaded.Add([](const Scene&, LoadSceneMode) { Preferences::SaveCurrent(); });
}

Engine::~Engine() {
    // Objects go first, while the scenes, the clock and Current() are still in place for their
    // last callbacks. The scene manager was built on the world, so it goes before it.
    _world->DestroyAll();
    _scenes.reset();
    _world.reset();
    SceneManager::SetCurrent(_previousScenes);
    FrameClock::SetCurrent(_previousClock);
    currentEngine.Set(_previousEngine);
}

Engine* Engine::Current() {
    return currentEngine.Get();
}

Engine::HookId Engine::AddFixedStepHook(Hook hook) {
    return _hooks->Add(0, std::move(hook));
}

Engine::HookId Engine::AddFrameHook(FramePhase phase, Hook hook) {
    return _hooks->Add(KindOf(phase), std::move(hook));
}

ScopedHook Engine::AddScopedFrameHook(FramePhase phase, Hook hook) {
    return ScopedHook(_hooks, AddFrameHook(phase, std::move(hook)));
}

bool Engine::RemoveHook(HookId id) {
    return _hooks->Remove(id);
}

void Engine::RunMainThreadQueue() {
    Guarded("A main-thread action", [this] { _mainThread.RunPending(); });
}

void Engine::Boot(std::string_view firstScene) {
    if (_booted) {
        return;
    }
    // Set before the hooks run, so a hook that calls Boot or Step does not boot a second time.
    _booted = true;
    for (const Hook& hook : _beforeFirstScene) {
        Guarded("A before-first-scene hook", hook);
    }
    if (!firstScene.empty()) {
        Guarded("Loading the first scene", [&] { _scenes->LoadSceneNow(firstScene); });
    }
    for (const Hook& hook : _afterFirstScene) {
        Guarded("An after-first-scene hook", hook);
    }
}

void Engine::Step() {
    if (!_booted) {
        Boot();
    }
    Guarded("Loading a scene", [this] { _scenes->ApplyPendingLoad(); });
    // A supplied clock moves by itself; only the built-in manual one is pushed on, and before
    // BeginFrame reads it.
    if (_realClock == &_manualClock) {
        _manualClock.Advance(_options.frameTime);
    }
    _clock.BeginFrame(_realClock->Now());
    RunMainThreadQueue();
    _hooks->Run(KindOf(FramePhase::BeginFrame));

    World& world = *_world;
    world.RunStarts();
    // May run no times or several: 10 ms frames with a 0.02 s step enter it every second frame.
    while (_clock.BeginFixedStep()) {
        world.RunFixedUpdate();
        _hooks->Run(0);
        world.Routines().RunFixedStep();
        _clock.EndFixedStep();
    }
    world.RunStarts();
    world.RunUpdate();
    _hooks->Run(KindOf(FramePhase::Update));
    world.Routines().RunFrame();
    world.RunLateUpdate();
    _hooks->Run(KindOf(FramePhase::LateUpdate));
    world.Routines().RunEndOfFrame();
    _hooks->Run(KindOf(FramePhase::EndOfFrame));
    CompleteUnloads();
    world.ProcessDestroyed();
}

AsyncOperation Engine::UnloadUnusedAssets() {
    // Assets are owned by the objects that use them, so there is nothing to collect; the
    // operation keeps the contract of finishing in a later frame.
    AsyncOperation operation;
    // Requested in frame 5, the entry is due at 6, so the CompleteUnloads that ends frame 5 leaves
    // it alone.
    _unloads.emplace_back(_clock.FrameCount() + 1, operation);
    return operation;
}

void Engine::CompleteUnloads() {
    std::vector<AsyncOperation> due;
    std::erase_if(_unloads, [&](const auto& entry) {
        if (entry.first > _clock.FrameCount()) {
            return false;
        }
        due.push_back(entry.second);
        return true;
    });
    // Completed only after the erase has finished, so whatever Complete sets off may add to
    // _unloads.
    for (AsyncOperation& operation : due) {
        Guarded("Completing an asset unload", [&] { operation.Complete(); });
    }
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
    }
}

void Engine::AdvanceRealTime(std::chrono::nanoseconds by) {
    if (_realClock == &_manualClock) {
        // With 10 ms frames, advancing by 5 s makes the next Step read a clock 5.01 s further on.
        _manualClock.Advance(by);
    }
}

void Engine::SetPaused(bool paused) {
    if (_paused == paused) {
        return;
    }
    // Stored before the broadcast, so callbacks that ask IsPaused read the new state.
    _paused = paused;
    _world->BroadcastApplicationPause(paused);
    if (paused) {
        Preferences::SaveCurrent();
    }
}

void Engine::SetFocused(bool focused) {
    if (_focused == focused) {
        return;
    }
    _focused = focused;
    _world->BroadcastApplicationFocus(focused);
}

void Engine::Shutdown() {
    if (_shutDown) {
        return;
    }
    _shutDown = true;
    _world->BroadcastApplicationQuit();
    Preferences::SaveCurrent();
    // The destructor calls DestroyAll again, so the world has to accept a second call.
    _world->DestroyAll();
    Preferences::SaveCurrent();
}

}  // namespace engine

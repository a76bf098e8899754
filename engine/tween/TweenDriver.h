#pragma once

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Runs a TweenManager in an engine's frames: after the components' Update, game-clock tweens
// move by the frame's game delta and unscaled ones by its unscaled delta. While it lives its
// manager is TweenManager::Current(). The application (or a test) keeps one per engine; every
// tween still running is dropped with it.
class TweenDriver final {
public:
    explicit TweenDriver(Engine& engine);
    ~TweenDriver();
    TweenDriver(const TweenDriver&) = delete;
    TweenDriver& operator=(const TweenDriver&) = delete;

    TweenManager& Manager() { return _manager; }

private:
    Engine& _engine;
    TweenManager _manager;
    TweenManager* _previous;
    Engine::HookId _hook;
};

}  // namespace engine

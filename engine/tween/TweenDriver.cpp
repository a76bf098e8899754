/*
 * Installs its own manager as the current one and updates it from a frame hook.
 */
#include "engine/tween/TweenDriver.h"

#include "engine/time/Time.h"

namespace engine {

TweenDriver::TweenDriver(Engine& engine)
    : _engine(engine),
      _previous(TweenManager::SetCurrent(&_manager)),
      _hook(engine.AddFrameHook(FramePhase::Update, [this] {
          _manager.Update(static_cast<float>(Time::DeltaTime()),
                          static_cast<float>(Time::UnscaledDeltaTime()));
      })) {}

TweenDriver::~TweenDriver() {
    // The hook uses _manager, so it goes before the manager does.
    _engine.RemoveHook(_hook);
    TweenManager::SetCurrent(_previous);
}

}  // namespace engine

#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A tween of one property: `begin` captures the start (and works out the end, which depends on
// whether the tween is relative), `apply` writes the value at an eased progress. Out-quad unless
// told otherwise.
class Tweener final : public Tween {
public:
    using BeginFunction = std::function<void(bool relative)>;
    using ApplyFunction = std::function<void(float progress)>;

    Tweener(float duration, BeginFunction begin, ApplyFunction apply);

protected:
    float LoopDuration() const override { return _duration; }
    void Begin() override;
    void Render(float progress) override;

private:
    float _duration;
    BeginFunction _begin;
    ApplyFunction _apply;
};

}  // namespace engine

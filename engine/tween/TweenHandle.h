#pragma once

#include <memory>

namespace engine {

class Tween;

// A weak reference to a tween: safe to keep after the tween has ended and been dropped.
class TweenHandle final {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) {}

    bool IsActive() const;
    void Kill(bool complete = false);
    std::shared_ptr<Tween> Get() const { return _tween.lock(); }

private:
    std::weak_ptr<Tween> _tween;
};

}  // namespace engine

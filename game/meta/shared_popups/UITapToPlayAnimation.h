#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace quendle {

// The tap-to-play hint keeps where it started; nothing moves it yet.
class UITapToPlayAnimation final : public engine::Component {
public:
    void Start() override;

    engine::RectTransform* StartRect() const { return _rectTransform.Get(); }
    engine::Vector3 StartLocalPosition() const { return _startLocalPosition; }

private:
    engine::ObjectRef<engine::RectTransform> _rectTransform;
    engine::Vector3 _startLocalPosition;
};

}  // namespace quendle

#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace quendle {

// Warms the tweening library up during the splash, so its first real use in the menu does not
// pay the set-up: one small sequence over throw-away targets, once.
class StarterOptimization final : public engine::Component {
public:
    static constexpr float SampleDuration = 0.25f;

    engine::ObjectRef<engine::GameObject> TweenSample;
    engine::ObjectRef<engine::RectTransform> TweenSample2;
    engine::ObjectRef<engine::Image> TweenSample3;
    engine::ObjectRef<engine::SpriteRenderer> TweenSample4;
    // Part of the scene, not animated.
    engine::ObjectRef<engine::RectTransform> TweenSample5;

    void Start() override;

private:
    engine::Routine WarmUp();
};

}  // namespace quendle

#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace quendle {

// The splash screen of the starter scene: the splash picture covers the whole canvas without
// distortion, overflowing on the sides or at top and bottom as the aspect ratios demand.
class LoadingUI final : public engine::Component {
public:
    engine::ObjectRef<engine::RectTransform> Canvas;
    // Sized to the picture's own proportions in the scene.
    engine::ObjectRef<engine::RectTransform> SplashImage;

    void Start() override;

    // The size that covers `canvas` with a picture of aspect ratio width / height.
    static engine::Vector2 CoverSize(engine::Vector2 canvas, float imageAspect);
};

}  // namespace quendle

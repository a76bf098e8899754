/*
 * Enlarges the splash picture once, at the start, until it covers the canvas.
 */
#include "game/startup/LoadingUI.h"

#include "engine/log/Log.h"

namespace quendle {

void LoadingUI::Start() {
    engine::RectTransform* canvas = Canvas.Get();
    engine::RectTransform* splash = SplashImage.Get();
    if (canvas == nullptr || splash == nullptr) {
        return;
    }
    const engine::Vector2 image = splash->GetRect().Size();
    // The negated form also refuses NaN, and it keeps the division below from meeting a zero
    // height.
    if (!(image.x > 0.0f && image.y > 0.0f)) {
        engine::Log::Warning("LoadingUI: the splash image has no size to keep the proportions of");
        return;
    }
    splash->SetSizeDelta(CoverSize(canvas->GetRect().Size(), image.x / image.y));
}

engine::Vector2 LoadingUI::CoverSize(engine::Vector2 canvas, float imageAspect) {
    // On a 1000 by 1000 canvas, aspect 2 gives 2000 by 1000 and aspect 0.5 gives 1000 by 2000.
    if (imageAspect > canvas.x / canvas.y) {
        return {imageAspect * canvas.y, canvas.y};
    }
    return {canvas.x, canvas.x / imageAspect};
}

}  // namespace quendle

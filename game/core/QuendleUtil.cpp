/*
 * Answers questions about screen shape, time, tracker names and canvas positions from the engine's
 * current state. The aspect ratio is the only value kept between calls: zero marks it as not yet
 * taken, and IsUltraWide reads it through AspectRatio. The reset registered at the end clears it.
 */
#include "game/core/QuendleUtil.h"

#include "engine/ambient/Ambient.h"
#include "engine/log/Log.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"

namespace quendle {

float QuendleUtil::AspectRatio() {
    if (_aspectRatio <= 0.0f) {
        _aspectRatio =
            static_cast<float>(engine::Display::Width()) / static_cast<float>(engine::Display::Height());
    }
    return _aspectRatio;
}

void QuendleUtil::ResetAspectRatio() {
    _aspectRatio = 0.0f;
}

bool QuendleUtil::IsUltraWide() {
    float ratio = AspectRatio();
    if (ratio > 1.0f) {
        ratio = 1.0f / ratio;
    }
    // Compared in double, where 0.56f is slightly above 0.56, so 1120x2000 is not ultra-wide.
    return static_cast<double>(ratio) < 0.56;
}

engine::UnixMilliseconds QuendleUtil::CurrentTime() {
    return engine::DeviceClock::Current().LocalNowMilliseconds();
}

TrackerTypes QuendleUtil::GetTrackerTypeEnumValueFromString(std::string_view text) {
    return TrackerTypesFromName(text).value_or(TrackerTypes::None);
}

engine::Vector2 QuendleUtil::WorldPositionToCanvasPosition(const engine::RectTransform& canvas,
                                                           engine::Vector3 worldPosition,
                                                           const engine::Camera* camera) {
    if (camera == nullptr) {
        camera = engine::Camera::Main();
    }
    if (camera == nullptr) {
        engine::Log::Error(
            "WorldPositionToCanvasPosition: no camera to project with; using the canvas centre");
        return {};
    }
    const engine::Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    const engine::Vector2 size = canvas.GetRect().Size();
    // Viewport fractions start at the lower left corner, so half the size is taken off: 0.75 of a
    // width of 1080 gives 810 - 540 = 270.
    return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

namespace {

const engine::AmbientReset aspectRatioReset{&QuendleUtil::ResetAspectRatio};

}  // namespace

}  // namespace quendle

/*
 * Converts points between screen pixels, viewport fractions and the world. Screen conversions only
 * scale by the display size and hand over to the viewport ones, which work in the camera's local
 * space, where z is the depth. HalfHeightAt supplies the visible extent for both directions, so
 * they stay inverse to each other. Main picks the camera that shows the game on the screen.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/sprite/RenderTexture.h"
#include "engine/ui/Display.h"

namespace engine {

void Camera::SetFieldOfView(float degrees) {
    // Keeps the half angle between 0.5 and 89.5 degrees, where the tangent is positive and finite.
    _fieldOfView = std::clamp(degrees, 1.0f, 179.0f);
}

float Camera::Aspect() const {
    // A height of zero counts as one, which avoids a division by zero.
    return static_cast<float>(Display::Width()) / static_cast<float>(std::max(Display::Height(), 1));
}

float Camera::HalfHeightAt(float depth) const {
    if (_orthographic) {
        return _orthographicSize;
    }
    // Dividing by 360 halves the angle and converts it to radians in one step: 60 degrees becomes
    // 30, and at depth 10 the half height is about 5.77.
    const double halfAngle = static_cast<double>(_fieldOfView) * std::numbers::pi / 360.0;
    return depth * static_cast<float>(std::tan(halfAngle));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    const float halfHeight = HalfHeightAt(viewportPoint.z);
    const float halfWidth = halfHeight * Aspect();
    // Maps 0..1 to -1..1 around the view axis, so 0.5 lands on the axis and 1 on the right or top
    // edge.
    const Vector3 local{(viewportPoint.x * 2.0f - 1.0f) * halfWidth,
                        (viewportPoint.y * 2.0f - 1.0f) * halfHeight, viewportPoint.z};
    return GetTransform().TransformPoint(local);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ViewportToWorldPoint({screenPoint.x / static_cast<float>(Display::Width()),
                                 screenPoint.y / static_cast<float>(Display::Height()), screenPoint.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    const Vector3 local = GetTransform().InverseTransformPoint(worldPoint);
    // In perspective a point behind the camera has a negative depth and so a negative half height,
    // which mirrors its x and y; callers can tell by the sign of the returned z.
    const float halfHeight = HalfHeightAt(local.z);
    const float halfWidth = halfHeight * Aspect();
    if (halfHeight == 0.0f || halfWidth == 0.0f) {
        // On the camera's own plane nothing projects: report the centre at depth 0.
        return {0.5f, 0.5f, local.z};
    }
    return {0.5f + local.x / (2.0f * halfWidth), 0.5f + local.y / (2.0f * halfHeight), local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 viewport = WorldToViewportPoint(worldPoint);
    return {viewport.x * static_cast<float>(Display::Width()),
            viewport.y * static_cast<float>(Display::Height()), viewport.z};
}

Camera* Camera::Main(const World& world) {
    for (Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled() && camera->GetGameObject().CompareTag("MainCamera") &&
            camera->TargetTexture() == nullptr) {
            return camera;
        }
    }
    return nullptr;
}

Camera* Camera::Main() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? Main(engine->GetWorld()) : nullptr;
}

}  // namespace engine

#pragma once

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/Color.h"

namespace engine {

class RenderTexture;
class World;

// The view onto the world: it looks along +z from its transform (turned by the transform's
// angle), y up, and fills the screen. Perspective by default, with a vertical field of view;
// screen points are pixels from the lower left, and a screen point's z is the distance in front
// of the camera; viewport points run 0..1 across the screen.
class Camera final : public Component {
public:
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float FieldOfView() const { return _fieldOfView; }
    // Clamped to 1..179 degrees.
    void SetFieldOfView(float degrees);
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    float Aspect() const;
    // A camera with a target texture draws into it instead of the screen (so it is never the
    // main view).
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }

    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    // Half the visible height at a distance in front of the camera.
    float HalfHeightAt(float depth) const;

    // The first active, enabled camera tagged "MainCamera", drawing to the screen, in the world
    // (of the running engine).
    static Camera* Main(const World& world);
    static Camera* Main();

private:
    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    Color _background = Color::Black();
    std::shared_ptr<RenderTexture> _targetTexture;
};

}  // namespace engine

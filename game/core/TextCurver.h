#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInfo.h"

namespace quendle {

// Bends the text on its own object along VertexCurve (over 0..1 of the text's width), scaled by
// CurveScale; each character is lifted to the curve and turned along its tangent.
class TextCurver final : public engine::Component {
public:
    // The curve holds its end values beyond its keys (clamped ends).
    engine::AnimationCurve VertexCurve;
    float CurveScale = 1.0f;

    void Awake() override;
    void Start() override { UpdateView(); }
    // After every frame's updates, so the bend survives whatever rebuilt the text meanwhile.
    void LateUpdate() override { UpdateView(); }

    // Rebuilds the text's mesh, warps it and hands the vertices back once.
    void UpdateView();

    // The warp itself, on a freshly built mesh.
    static void WarpText(engine::TextInfo& info, const engine::AnimationCurve& curve, float curveScale);

private:
    engine::ObjectRef<engine::Text> m_TextComponent;
};

}  // namespace quendle

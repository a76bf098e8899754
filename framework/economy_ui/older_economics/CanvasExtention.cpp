/*
 * Computes the largest size with the texture's proportions that fits the parent after the margin,
 * and applies it to the image's rectangle. Without a usable texture the rectangle collapses to
 * zero, and without a parent its size stays as it was.
 */
#include "framework/economy_ui/older_economics/CanvasExtention.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/sprite/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace NorvoExternals::NorvoGameEconomics {

engine::Vector2 CanvasExtention::SizeToParent(engine::RawImage& image, float margin) {
    auto* rect = image.GetGameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return {0.0f, 0.0f};
    }
    const auto& texture = image.GetTexture();
    if (texture == nullptr || texture->width <= 0 || texture->height <= 0) {
        rect->SetSizeDelta({0.0f, 0.0f});
        return rect->SizeDelta();
    }
    const engine::RectTransform* parent = rect->ParentRect();
    if (parent == nullptr) {
        return rect->SizeDelta();
    }
    float parentWidth = parent->Width();
    float parentHeight = parent->Height();
    // A quarter turn lies across its parent.
    if (static_cast<int>(std::lround(image.GetTransform().LocalAngle())) % 180 == 90) {
        std::swap(parentWidth, parentHeight);
    }
    const float ratio = static_cast<float>(texture->width) / static_cast<float>(texture->height);
    const float f = 1.0f - margin;
    float height = f * parentHeight;
    float width = height * ratio;
    // Height is tried first, and width takes over when that overflows. A 2:1 texture in a 100 by
    // 200 parent without margin starts at 400 by 200 and ends at 100 by 50.
    if (width > f * parentWidth) {
        width = f * parentWidth;
        height = width / ratio;
    }
    rect->SetSizeDelta({width, height});
    return rect->SizeDelta();
}

}  // namespace NorvoExternals::NorvoGameEconomics

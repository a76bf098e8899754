/*
 * Holds the two image setters that need more than an assignment.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/sprite/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // NaN is caught first because std::clamp would let it through: its comparisons with NaN are
    // all false.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (_sprite == nullptr) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    // Joins the anchors in one point, so the size delta alone gives the size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(_sprite->PixelSize());
}

}  // namespace engine

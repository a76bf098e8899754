/*
 * Resizes a widget along one axis to the minimum or preferred size that LayoutUtility reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    auto* rect = GetComponent<RectTransform>();
    // The axis indexes the two fit modes, so it must be 0 (horizontal) or 1 (vertical).
    if (rect == nullptr || _fit[axis] == FitMode::Unconstrained) {
        return;
    }
    const LayoutSizes sizes = LayoutUtility::Sizes(*rect, axis);
    const float size = _fit[axis] == FitMode::MinSize ? sizes.min : sizes.preferred;
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine

/*
 * Works out what one widget asks of its layout. The first enabled source among group, text and
 * image supplies the base sizes, then an enabled LayoutElement overrides them value by value.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/sprite/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* element = rect.GetComponent<LayoutElement>();
    return element != nullptr && element->IsActiveAndEnabled() && element->IgnoreLayout();
}

LayoutSizes LayoutUtility::Sizes(const RectTransform& rect, int axis) {
    LayoutSizes sizes;
    if (const LayoutGroup* group = rect.GetComponent<LayoutGroup>();
        group != nullptr && group->IsActiveAndEnabled()) {
        // These totals date from the group's last input pass, so nested groups must be measured
        // before their parent asks.
        sizes = group->TotalSizes(axis);
    } else if (const Text* text = rect.GetComponent<Text>(); text != nullptr && text->IsActiveAndEnabled()) {
        sizes.preferred = axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    } else if (const Image* image = rect.GetComponent<Image>();
               image != nullptr && image->IsActiveAndEnabled()) {
        // An image without a sprite asks for nothing.
        if (image->GetSprite() != nullptr) {
            const Vector2 size = image->GetSprite()->PixelSize();
            sizes.preferred = axis == 0 ? size.x : size.y;
        }
    }
    if (const LayoutElement* element = rect.GetComponent<LayoutElement>();
        element != nullptr && element->IsActiveAndEnabled()) {
        const float min = axis == 0 ? element->MinWidth() : element->MinHeight();
        const float preferred = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
        const float flexible = axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight();
        // Zero counts as set, so it can cancel a measured size. Only negative values leave the
        // measure in place.
        if (min >= 0.0f) {
            sizes.min = min;
        }
        if (preferred >= 0.0f) {
            sizes.preferred = preferred;
        }
        if (flexible >= 0.0f) {
            sizes.flexible = flexible;
        }
    }
    // Done after the overrides, so that the preference never falls below the minimum: a text 30
    // wide with a minimum of 50 asks for 50.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

}  // namespace engine

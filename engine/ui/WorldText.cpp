/*
 * Starts world text at font size 0.5, centred and unwrapped.
 */
#include "engine/ui/WorldText.h"

namespace engine {

WorldText::WorldText() {
    _geometry.SetFontSize(0.5f);
    _geometry.SetAlignment(TextAnchor::MiddleCenter);
    _geometry.SetWrap(false);
}

}  // namespace engine

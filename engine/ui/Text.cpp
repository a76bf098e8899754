/*
 * Hands the widget's current rectangle to the shared geometry on each measurement or mesh request,
 * so a resize is picked up without a separate notification.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine {

float Text::PreferredHeight() const {
    return _geometry.PreferredHeight(GetRectTransform().GetRect().width);
}

float Text::RenderedWidth() {
    // Measuring rebuilds the mesh, which discards edited vertices.
    return ForceMeshUpdate().bounds.width;
}

TextInfo& Text::ForceMeshUpdate() {
    return _geometry.ForceMeshUpdate(GetRectTransform().GetRect());
}

const std::vector<Vector3>& Text::DisplayedVertices() {
    return _geometry.DisplayedVertices(GetRectTransform().GetRect());
}

}  // namespace engine

/*
 * Writes only the y of the container's anchored position, so its horizontal offset survives both
 * moves.
 */
#include "web3/MoveForBannerBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace omnara {

void MoveForBannerBehaviour::MovePositionY(float y) {
    engine::RectTransform* container = _containerRectTransform.Get();
    if (container == nullptr) {
        return;
    }
    container->SetAnchoredPosition({container->AnchoredPosition().x, y});
}

}  // namespace omnara

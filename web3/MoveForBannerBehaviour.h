#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class RectTransform;
}

namespace omnara {

// An SDK element that makes room for a banner advertisement.
class IMovableForBanner {
public:
    virtual ~IMovableForBanner() = default;
    virtual void AdjustPosition(float bannerHeight) = 0;
    virtual void ResetPosition() = 0;
};

// Moves its container's anchored position up to the banner's height (in the container's units,
// as given) and back to 0; a container that is missing or gone is left alone.
class MoveForBannerBehaviour final : public engine::Component, public IMovableForBanner {
public:
    engine::ObjectRef<engine::RectTransform> _containerRectTransform;

    void AdjustPosition(float bannerHeight) override { MovePositionY(bannerHeight); }
    void ResetPosition() override { MovePositionY(0.0f); }

private:
    void MovePositionY(float y);
};

}  // namespace omnara

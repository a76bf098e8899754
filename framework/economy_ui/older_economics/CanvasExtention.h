#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class RawImage;
}

namespace NorvoExternals::NorvoGameEconomics {

// Fits a raw image inside its enclosing rectangle, keeping its texture's aspect ratio, for
// screens that show 3D previews.
struct CanvasExtention {
    // `margin` is the fraction of the enclosing rectangle left free; the size applied.
    static engine::Vector2 SizeToParent(engine::RawImage& image, float margin = 0.0f);
};

}  // namespace NorvoExternals::NorvoGameEconomics

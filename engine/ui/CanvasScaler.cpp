/*
 * Computes how many screen pixels one reference unit covers, either as a fixed factor or from the
 * display size.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Display.h"

namespace engine {

namespace {
constexpr float kMinimumScale = 1e-4f;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    // The logarithms below need positive ratios, so an empty size falls back to 1.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    // Doubled width and unchanged height at match 0.5 blend logs 1 and 0 to 0.5, a factor of about
    // 1.41.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::max(std::exp2(logWidth + (logHeight - logWidth) * match), kMinimumScale);
}

float CanvasScaler::ScaleFactor() const {
    if (_mode == ScaleMode::ConstantPixelSize) {
        return std::max(_constantScale, kMinimumScale);
    }
    return ScaleFactorFor({static_cast<float>(Display::Width()), static_cast<float>(Display::Height())},
                          _referenceResolution, _match);
}

}  // namespace engine

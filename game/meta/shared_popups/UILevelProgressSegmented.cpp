/*
 * Shows progress as two fill images over a row of separators. Setup fixes the segment count and
 * rebuilds the separators; the setters then turn a segment number into a fill amount through Fill
 * and keep it for the increment methods to count on from.
 */
#include "game/meta/shared_popups/UILevelProgressSegmented.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace quendle {

void UILevelProgressSegmented::Setup(int segments) {
    _currentFGSegment = 0;
    _currentBGSegment = 0;
    _totalSegments = segments;
    engine::RectTransform* container = seperatorContainer.Get();
    if (container == nullptr) {
        return;
    }
    const auto children = container->GetTransform().Children();
    for (engine::Transform* child : children) {
        GetWorld().Destroy(child->GetGameObject());
    }
    const float width = container->SizeDelta().x;
    // Separators stand only between segments: 4 segments over a width of 200 put them at 50, 100
    // and 150.
    for (int index = 1; index < segments; ++index) {
        engine::GameObject* separator = GetWorld().Instantiate(seperatorPrefab, &container->GetTransform());
        if (separator == nullptr) {
            continue;
        }
        if (auto* rect = separator->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(
                {width / static_cast<float>(segments) * static_cast<float>(index), 0.0f});
        }
    }
}

// With a padding of 0.166 and 4 segments a step is 0.668 / 4 = 0.167, so segment 2 gives 0.5, and
// segment 4 gives 1 instead of 0.834.
float UILevelProgressSegmented::Fill(int segment) const {
    if (segment == _totalSegments) {
        return 1.0f;
    }
    return padding +
           (1.0f - 2.0f * padding) / static_cast<float>(_totalSegments) * static_cast<float>(segment);
}

void UILevelProgressSegmented::SetProgressFG(int segment) {
    _currentFGSegment = segment;
    if (engine::Image* image = progressImage.Get()) {
        image->SetFillAmount(Fill(segment));
    }
}

void UILevelProgressSegmented::SetProgressBG(int segment) {
    _currentBGSegment = segment;
    if (engine::Image* image = nextProgressImage.Get()) {
        // Past the total the formula exceeds 1: segment 6 of 4 would give 1.168.
        image->SetFillAmount(std::min(1.0f, Fill(segment)));
    }
}

void UILevelProgressSegmented::FillAllSegments() {
    SetProgressFG(_totalSegments);
    SetProgressBG(_totalSegments);
}

}  // namespace quendle

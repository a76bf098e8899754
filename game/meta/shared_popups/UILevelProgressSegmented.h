#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace quendle {

// A progress bar of equal segments with separators between them; the filled part leaves a
// padding at both ends until the last segment fills it completely.
class UILevelProgressSegmented final : public engine::Component {
public:
    std::string seperatorPrefab;
    engine::ObjectRef<engine::RectTransform> seperatorContainer;
    engine::ObjectRef<engine::Image> nextProgressImage;
    engine::ObjectRef<engine::Image> progressImage;
    float padding = 0.166f;

    void Setup(int segments);
    void SetProgressFG(int segment);
    void SetProgressBG(int segment);
    void IncrementSegmentFG() { SetProgressFG(_currentFGSegment + 1); }
    void IncrementSegmentBG() { SetProgressBG(_currentBGSegment + 1); }
    void FillAllSegments();

    // The fill of `segment` of `total`.
    float Fill(int segment) const;
    int TotalSegments() const { return _totalSegments; }

private:
    int _totalSegments = 1;
    int _currentFGSegment = 0;
    int _currentBGSegment = 0;
};

}  // namespace quendle

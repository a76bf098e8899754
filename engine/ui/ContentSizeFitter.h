#pragma once

#include "engine/core/Component.h"
#include "engine/ui/MadeList.h"

namespace engine {

// Sizes its own widget to what its content asks (a layout group's totals or a text's measure):
// the usual content of a scroll view that grows with its rows.
class ContentSizeFitter final : public Component, public MadeList<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode mode) { _fit[0] = mode; }
    FitMode VerticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode mode) { _fit[1] = mode; }

    // Called by the layout rebuild before the widget lays out its children along the axis.
    void Fit(int axis);

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine

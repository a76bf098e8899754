#pragma once

namespace engine {

class RectTransform;

// Runs the layout passes over a widget subtree at once (children's sizes before parents'
// placements, widths before heights, since wrapped text heights depend on widths).
class LayoutRebuilder final {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine

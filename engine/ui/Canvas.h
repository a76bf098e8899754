#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/MadeList.h"

namespace engine {

class RectTransform;
class World;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a widget tree. A screen-space root canvas covers the screen: its rectangle is the
// screen size divided by the scale factor, its transform sits at the screen centre scaled by the
// factor, so everything below it is laid out in reference units and lands in screen pixels.
// Canvases draw and take pointer hits by sorting order (higher on top); a nested canvas shares
// its root's order unless it overrides sorting.
class Canvas final : public Component, public MadeList<Canvas> {
public:
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    // From the CanvasScaler on the object when there is one, else the value set here.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The order this canvas sorts by: its own if root or overriding, else its root's.
    int EffectiveSortingOrder() const;

    // Root canvases of the world that draw and take hits, lowest sorting order first (creation
    // order among equals).
    static std::vector<Canvas*> RootCanvases(const World& world);
    // Lays out every layout group and fitter of the world's canvases now, children's sizes
    // before their parents' placements.
    static void ForceUpdateCanvases(World& world);

    void Awake() override;

private:
    friend class RectTransform;
    void FitToScreen(RectTransform& rect) const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
};

}  // namespace engine

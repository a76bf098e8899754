/*
 * Decides which canvases are roots, in what order they sort, and how a root's rectangle covers the
 * screen. RootCanvases gathers the usable roots of one world in sorting order, and
 * ForceUpdateCanvases rebuilds the layout under each of them. FitToScreen, open to RectTransform
 * as a friend, writes the rectangle and transform of an overlay canvas from the display size and
 * the scale factor.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    // Layout and fitting need a rectangle, so one is added unless the object already has it.
    if (GetComponent<RectTransform>() == nullptr) {
        GetGameObject().AddComponent<RectTransform>();
    }
}

float Canvas::ScaleFactor() const {
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>()) {
        return scaler->ScaleFactor();
    }
    return _scaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    // Kept above zero because FitToScreen divides the screen size by it.
    _scaleFactor = std::max(factor, 1e-4f);
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>(true) == nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Goes on to the top of the tree instead of stopping at the first canvas found, so the
    // outermost one wins.
    for (const GameObject* parent = GetGameObject().Parent(); parent != nullptr; parent = parent->Parent()) {
        if (Canvas* canvas = parent->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

int Canvas::EffectiveSortingOrder() const {
    if (_overrideSorting || IsRootCanvas()) {
        return _sortingOrder;
    }
    // The cast is needed because RootCanvas is not const; nothing is modified through it.
    return const_cast<Canvas*>(this)->RootCanvas()->SortingOrder();
}

std::vector<Canvas*> Canvas::RootCanvases(const World& world) {
    std::vector<Canvas*> roots;
    ForEachMade([&](Canvas& canvas) {
        // What the world's search keeps: living, in this world, active in the hierarchy.
        if (canvas.IsAlive() && &canvas.GetWorld() == &world && canvas.GetGameObject().ActiveInHierarchy() &&
            canvas.IsActiveAndEnabled() && canvas.IsRootCanvas()) {
            roots.push_back(&canvas);
        }
    });
    // A stable sort keeps the gathering order among roots with equal sorting orders.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return roots;
}

void Canvas::ForceUpdateCanvases(World& world) {
    for (Canvas* canvas : RootCanvases(world)) {
        if (auto* rect = canvas->GetComponent<RectTransform>()) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

void Canvas::FitToScreen(RectTransform& rect) const {
    if (_renderMode != RenderMode::ScreenSpaceOverlay) {
        return;
    }
    const float scale = ScaleFactor();
    const Vector2 screen{static_cast<float>(Display::Width()), static_cast<float>(Display::Height())};
    // With both anchors at the same point the size delta is the whole size: a 1080 x 1920 screen
    // at scale 2 gives 540 x 960 units.
    rect._anchorMin = Vector2::Zero();
    rect._anchorMax = Vector2::Zero();
    rect._pivot = {0.5f, 0.5f};
    rect._sizeDelta = screen / scale;
    Transform& transform = GetTransform();
    const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    // Position, scale and angle are written only when they differ, so a canvas that already fits
    // leaves its transform untouched.
    if (transform.Position() != centre) {
        transform.SetPosition(centre);
    }
    if (transform.LocalScale() != Vector3(scale, scale, 1.0f)) {
        transform.SetLocalScale({scale, scale, 1.0f});
    }
    if (transform.LocalAngle() != 0.0f) {
        transform.SetLocalAngle(0.0f);
    }
}

}  // namespace engine

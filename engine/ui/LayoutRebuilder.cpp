/*
 * Rebuilds the layout under a root at once, finishing the horizontal axis before the vertical. For
 * each axis a children-first walk collects the wanted sizes, then a parents-first walk fits and
 * places. The walks skip inactive subtrees and call only enabled groups and fitters.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class Visit>
void PostOrder(Transform& node, Visit& visit) {
    if (!node.GetGameObject().ActiveInHierarchy()) {
        return;
    }
    // Children are visited before their parent, because a group's totals are built from sizes its
    // nested groups must already have worked out.
    for (Transform* child : node.Children()) {
        PostOrder(*child, visit);
    }
    visit(node.GetGameObject());
}

template <class Visit>
void PreOrder(Transform& node, Visit& visit) {
    if (!node.GetGameObject().ActiveInHierarchy()) {
        return;
    }
    // The parent goes first, so a nested group lays out its children after it has received its own
    // size.
    visit(node.GetGameObject());
    // Children may be re-ordered by a visit; walk a copy.
    const std::vector<Transform*> children = node.Children();
    for (Transform* child : children) {
        PreOrder(*child, visit);
    }
}

LayoutGroup* EnabledGroup(const GameObject& object) {
    LayoutGroup* group = object.GetComponent<LayoutGroup>();
    return group != nullptr && group->IsActiveAndEnabled() ? group : nullptr;
}

// Whether an enabled group or fitter lies under the root. Without one every visit of the four
// passes finds nothing to call, so the walks are skipped.
bool HasWork(const Transform& top) {
    bool found = false;
    auto under = [&](const Component& component) {
        if (found || !component.IsAlive() || !component.IsActiveAndEnabled()) {
            return;
        }
        // Walks up from the component, starting at its own widget, so a group on the root itself
        // counts as well.
        for (const Transform* at = &component.GetTransform(); at != nullptr && !found; at = at->Parent()) {
            found = at == &top;
        }
    };
    // Searches the lists of existing groups and fitters instead of the subtree, so the cost
    // follows their number and depth, not the size of the tree.
    LayoutGroup::ForEachMade(under);
    ContentSizeFitter::ForEachMade(under);
    return found;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Transform& top = root.GetTransform();
    if (!HasWork(top)) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        auto input = [axis](GameObject& object) {
            if (LayoutGroup* group = EnabledGroup(object)) {
                axis == 0 ? group->CalculateLayoutInputHorizontal() : group->CalculateLayoutInputVertical();
            }
        };
        PostOrder(top, input);
        auto place = [axis](GameObject& object) {
            // The fitter runs before a group on the same widget, so the children are placed after
            // the widget's own size has been fitted.
            if (auto* fitter = object.GetComponent<ContentSizeFitter>();
                fitter != nullptr && fitter->IsActiveAndEnabled()) {
                fitter->Fit(axis);
            }
            if (LayoutGroup* group = EnabledGroup(object)) {
                axis == 0 ? group->SetLayoutHorizontal() : group->SetLayoutVertical();
            }
        };
        PreOrder(top, place);
    }
}

}  // namespace engine

/*
 * Combines the canvas groups found on an object and its ancestors into one alpha or one yes-or-no
 * answer. The three queries share a single upward walk and differ only in how they fold each group
 * in: alphas multiply, so 0.5 under 0.5 gives 0.25, while one refusal is enough to forbid
 * interaction or raycasts.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Calls visit for each enabled group from the object upwards until one ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* current = &object; current != nullptr; current = current->Parent()) {
        for (CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            // A disabled group neither contributes nor ends the walk, even if it ignores its
            // parents.
            if (!group->IsEnabled()) {
                continue;
            }
            // Visited before the check below, so a group that ignores its parents still counts
            // itself.
            visit(*group);
            if (group->IgnoreParentGroups()) {
                return;
            }
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&alpha](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& group) { allowed = allowed && group.Interactable(); });
    return allowed;
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object,
                 [&allowed](const CanvasGroup& group) { allowed = allowed && group.BlocksRaycasts(); });
    return allowed;
}

}  // namespace engine

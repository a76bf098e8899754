/*
 * Computes world placement by walking up the parent chain, and answers questions about the
 * hierarchy. No world value is stored: Position calls the parent's TransformPoint, which asks for
 * the parent's own Position, and so on to the root. Changes of parent and the order of roots go
 * through World, which holds the root list, while the order of children is edited here.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Turns counterclockwise for positive degrees and leaves z alone: (1, 0) by 90 gives (0, 1).
Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0.0f) {
        // The cosine and sine of +-0 are exactly 1 and +-0: the same sums without the calls, the
        // usual case of an unrotated parent.
        const float s = degrees;
        return {v.x - v.y * s, v.x * s + v.y, v.z};
    }
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to zero has no inverse; it yields 0 rather than an infinity that would spread
// through later placements.
float SafeDivide(float value, float by) {
    return std::fabs(by) > 1e-12f ? value / by : 0.0f;
}

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // World makes the change because the root list, scene, destruction marks and active state must
    // follow the link.
    _gameObject->GetWorld().SetParent(*_gameObject, parent != nullptr ? &parent->GetGameObject() : nullptr,
                                      worldPositionStays);
}

Transform& Transform::Root() {
    Transform* current = this;
    while (current->_parent != nullptr) {
        current = current->_parent;
    }
    return *current;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* current = this; current != nullptr; current = current->_parent) {
        if (current == &ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (_parent == nullptr) {
        return _gameObject->GetWorld().RootIndex(*_gameObject);
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        _gameObject->GetWorld().SetRootIndex(*_gameObject, index);
        return;
    }
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts the list without this child: moving A to 1 in A, B, C gives B, A, C.
    const auto clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    // Larger than any real count, so the index ends up at the end of the list.
    SetSiblingIndex(1 << 30);
}

// Takes the first living child of each name and does not back up: if two children are called Panel
// and only the second holds Button, "Panel/Button" finds nothing. Empty parts are skipped, so
// "Panel//Button" works too.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) {
            continue;
        }
        const Transform* next = nullptr;
        for (const Transform* child : current->_children) {
            if (child->_gameObject->IsAlive() && child->_gameObject->Name() == name) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Vector3 Transform::LossyScale() const {
    return _parent != nullptr ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // Scale, then rotate, then move. At (10, 0, 0) with angle 90 and scale 2, the local point (1,
    // 0, 0) becomes (2, 0, 0), (0, 2, 0) and at last (10, 2, 0).
    return Position() + RotateZ(Vector3::Scale(LossyScale(), localPoint), Angle());
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    // Undoes TransformPoint in the opposite order: move, rotate, scale.
    const Vector3 unrotated = RotateZ(worldPoint - Position(), -Angle());
    const Vector3 scale = LossyScale();
    return {SafeDivide(unrotated.x, scale.x), SafeDivide(unrotated.y, scale.y),
            SafeDivide(unrotated.z, scale.z)};
}

}  // namespace engine

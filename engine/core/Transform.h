#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// Placement and hierarchy of a GameObject. Positions and scales are 3D (z is depth); rotation
// is an angle about the z axis in degrees, as on the 2D board. World values are composed from
// the parents on each read: position = parent position + rotated (parent scale * local position).
class Transform final {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *_gameObject; }

    Transform* Parent() const { return _parent; }
    // Keeps the world placement by default; with worldPositionStays false the local values stay.
    // Refuses (and logs) a parent inside this transform's own subtree. Moved out from under a parent
    // whose destruction is pending, the object lives on (see World).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& GetChild(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of child names, "Panel/Button"; nullptr when there is none.
    Transform* Find(std::string_view path) const;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        Touch();
    }
    Vector3 Position() const {
        return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
    }
    void SetPosition(Vector3 position) {
        _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(position) : position;
        Touch();
    }

    float LocalAngle() const { return _localAngle; }
    void SetLocalAngle(float degrees) {
        _localAngle = degrees;
        Touch();
    }
    float Angle() const { return _parent != nullptr ? _parent->Angle() + _localAngle : _localAngle; }
    void SetAngle(float degrees) {
        _localAngle = _parent != nullptr ? degrees - _parent->Angle() : degrees;
        Touch();
    }

    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        TouchScale();
    }
    // The product of the local scales up the hierarchy.
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(float degrees) {
        _localAngle += degrees;
        Touch();
    }

    // Grows whenever the world placement may have changed (a local value or the parent of this
    // transform or of one above it was set): readers that keep a world value recompute it only
    // when this moved on. Never 0. Read for every body at every step, hence inline.
    std::uint64_t PoseStamp() const {
        std::uint64_t stamp = _changed;
        for (const Transform* at = _parent; at != nullptr; at = at->_parent) {
            stamp = std::max(stamp, at->_changed);
        }
        return stamp;
    }
    // The same for the world scale alone (a local scale or a parent set).
    std::uint64_t ScaleStamp() const {
        std::uint64_t stamp = _scaleChanged;
        for (const Transform* at = _parent; at != nullptr; at = at->_parent) {
            stamp = std::max(stamp, at->_scaleChanged);
        }
        return stamp;
    }

private:
    friend class GameObject;
    friend class World;
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}
    void Touch() { _changed = ++lastChange; }
    void TouchScale() {
        Touch();
        _scaleChanged = _changed;
    }

    // One count for all transforms (main thread only), so stamps of different chains compare.
    static inline std::uint64_t lastChange = 0;

    // What every physics step reads and writes comes first, on as few cache lines as can be.
    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::uint64_t _changed = ++lastChange;
    std::uint64_t _scaleChanged = _changed;
    Vector3 _localPosition;
    float _localAngle = 0.0f;
    Vector3 _localScale = Vector3::One();
    std::vector<Transform*> _children;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// A named object in the world: tag, layer, active flag, a Transform in the hierarchy and the
// components it owns. Objects are made by World::CreateObject or World::Instantiate and live
// until destroyed; keep ObjectRef<GameObject> rather than pointers across frames.
class GameObject final : public Object {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    GameObject(World& world, std::string name, PassKey);
    ~GameObject() override;

    World& GetWorld() const { return *_world; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    GameObject* Parent() const;
    Scene GetScene() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Constructs the component on this object; Awake and OnEnable run inside the call when the
    // object is active (unless a scene or template is being built: then after it is complete).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    // Lookups skip components that are already destroyed; "InParent" starts at this object,
    // "InChildren" includes it. Without includeInactive, inactive objects are skipped.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // The live components in order: a copy, so that handlers called over it may add or destroy
    // components. VisitComponents does not copy; its visit must do neither.
    std::vector<Component*> Components() const;
    template <class Visit>
    void VisitComponents(Visit&& visit) const {
        for (const auto& component : _components) {
            if (component->IsAlive()) {
                visit(*component);
            }
        }
    }

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World* _world;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    int _scene = 0;
    std::size_t _slot = 0;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    // Asked for this object itself (or under way), not only inherited from a parent.
    bool _destroyOwn = false;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (component->IsAlive()) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && component->IsAlive()) {
            result.push_back(typed);
        }
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* current = &_transform; current != nullptr; current = current->Parent()) {
        const GameObject& object = current->GetGameObject();
        if (includeInactive || object.ActiveInHierarchy()) {
            if (T* found = object.GetComponent<T>()) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return;
    }
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && component->IsAlive()) {
            out.push_back(typed);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const Transform* child : _transform.Children()) {
        child->GetGameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine

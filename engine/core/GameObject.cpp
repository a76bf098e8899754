/*
 * Gives an object its view of the hierarchy and passes state changes on to its World. Parent links
 * live in the Transform, so questions about ancestors go through it. SetActive and Attach change
 * nothing here themselves; the world carries them out.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, PassKey)
    : _world(&world), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Parent() const {
    return _transform.Parent() != nullptr ? &_transform.Parent()->GetGameObject() : nullptr;
}

Scene GameObject::GetScene() const {
    return _world->SceneOf(_scene);
}

// Walks from this object up to the root and stops at the first inactive one, so an active child of
// an inactive parent gives false.
bool GameObject::ActiveInHierarchy() const {
    for (const Transform* current = &_transform; current != nullptr; current = current->Parent()) {
        if (!current->GetGameObject()._activeSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    _world->SetActive(*this, active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    _world->Attach(*this, std::move(component));
}

// Returns a new list of non-owning pointers and leaves out components that are no longer alive, so
// it can be shorter than _components.
std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> result;
    result.reserve(_components.size());
    for (const auto& component : _components) {
        if (component->IsAlive()) {
            result.push_back(component.get());
        }
    }
    return result;
}

}  // namespace engine

/*
 * Gives each engine object its id and life flag, and forwards the static lifetime calls to the
 * world that holds the object, where the real work is done.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Raised before use, so ids start at 1 and none is given twice in a run.
std::uint64_t nextInstanceId = 0;

}  // namespace

Object::Object() : _life(std::make_shared<ObjectLife>()), _lifeView(_life), _instanceId(++nextInstanceId) {}

Object::~Object() {
    // The flag is shared with the handles and outlives the object, so a handle read after this
    // yields null instead of a freed pointer.
    _life->alive = false;
}

void Object::Destroy(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        gameObject->GetWorld().Destroy(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        component->GetWorld().Destroy(*component);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        gameObject->GetWorld().DestroyImmediate(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        component->GetWorld().DestroyImmediate(*component);
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        gameObject->GetWorld().DontDestroyOnLoad(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        // Scenes hold game objects, so for a component its owner is passed on.
        component->GetWorld().DontDestroyOnLoad(component->GetGameObject());
    }
}

}  // namespace engine

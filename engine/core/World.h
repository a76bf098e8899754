#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Every object of a run and the rules of their lives. The frame loop (Engine) calls the passes;
// game code creates, finds, activates and destroys objects through it.
//
// Rules:
//  - Components added to an active object get Awake and OnEnable inside AddComponent. Inside a
//    CreationBatch (scene builders and template instantiation) they wait for the end of the
//    outermost batch, so a whole scene or template exists, and every Awake of it has run, before
//    any of its components starts.
//  - Inactive objects wake when first activated. Activation runs down the hierarchy, parent first.
//  - Start runs at the next start pass (before the fixed steps and again before Update) for each
//    component that is active and enabled; a component gets no FixedUpdate, Update or LateUpdate
//    before its Start. Passes run in component creation order.
//  - Destroy is deferred to ProcessDestroyed (end of frame); DestroyImmediate acts at once. Both
//    call OnDisable on the object's subtree, then OnDestroy on it, then free it; weak handles read
//    null from then on. From the request on, the object and its components get no other calls,
//    and their routines have ended.
//  - An object moved out from under a parent whose destruction is requested but not yet carried
//    out survives: it leaves that destruction with its subtree and is called again (its ended
//    routines stay ended). What was itself asked to be destroyed still dies at the end of the
//    frame. Once a destruction is carried out (its OnDisable and OnDestroy), everything it took in
//    dies, wherever a callback moves it.
//  - Every callback is guarded: an exception is logged with Log::Exception and the loop goes on.
class World final {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // An empty active object, under `parent` (in its scene) or as a root of the active scene.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject& CreateObject(std::string name, Transform* parent) {
        return CreateObject(std::move(name), parent != nullptr ? &parent->GetGameObject() : nullptr);
    }

    TemplateRegistry& Templates() { return _templates; }
    // The routines of every component; they end with their component's activity.
    RoutineScheduler& Routines() { return _routines; }
    // Builds the named template under `parent` (the object takes the last part of the name);
    // Awake and OnEnable of the whole copy run before it returns. nullptr (and an error line)
    // when no template has that name or its builder throws.
    GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view templateName, Transform* parent, Vector3 position,
                            float angle = 0.0f);

    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // Keeps the object's root across scene loads (a child stands for its root, with a warning).
    void DontDestroyOnLoad(GameObject& object);

    void SetActive(GameObject& object, bool active);
    void SetParent(GameObject& child, GameObject* parent, bool worldPositionStays);

    // Queries over the loaded objects, in creation order; without includeInactive only objects
    // active in the hierarchy count.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // By name, or by a path of names from a root ("Canvas/Panel/Button"); active objects only.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    std::vector<GameObject*> RootObjects(const Scene& scene) const;
    std::vector<GameObject*> RootObjects() const { return RootObjects(ActiveScene()); }
    int ObjectCount() const;

    // Scenes: objects belong to the scene of their root.
    Scene ActiveScene() const { return SceneOf(_activeScene); }
    Scene DontDestroyOnLoadScene() const { return SceneOf(_keptScene); }
    Scene CreateScene(std::string name);
    void SetActiveScene(const Scene& scene);
    // Destroys every object of the scene at once (OnDisable for all, then OnDestroy for all), and
    // again what those callbacks made in it, until the scene has no roots.
    void UnloadScene(const Scene& scene);
    Scene SceneOf(int handle) const;
    // Every loaded scene, the kept-across-loads one included, in creation order.
    std::vector<Scene> LoadedScenes() const;

    // Defers Awake/OnEnable of everything added while any batch is open.
    class CreationBatch final {
    public:
        explicit CreationBatch(World& world);
        ~CreationBatch();
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

    private:
        World& _world;
    };

    // Frame passes, called by the frame loop.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Carries out the requested destructions (also those requested meanwhile) and frees them.
    void ProcessDestroyed();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();
    // Destroys every object of every scene, with their callbacks.
    void DestroyAll();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct PendingDestroy {
        ObjectRef<GameObject> object;
        ObjectRef<Component> component;
    };

    void Attach(GameObject& object, std::unique_ptr<Component> component);
    void OnEnabledChanged(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void PropagateActivity(GameObject& root, bool nowActive);
    void QueueStart(Component& component);
    void FlushPendingAwakes();
    void MarkDestroyRequested(GameObject& object);
    // Takes a subtree out of a parent's pending destruction; what was asked to die itself still dies.
    void LiftInheritedDestroy(GameObject& object, bool inherited);
    void DestroyNow(const std::vector<GameObject*>& roots);
    void DestroyNow(Component& component);
    void DestroyRootsUntilNone(const std::function<std::vector<GameObject*>()>& listRoots);
    void Bury(GameObject& object);
    void Compact();
    void SetSceneRecursive(GameObject& object, int scene);
    int RootIndex(const GameObject& object) const;
    void SetRootIndex(GameObject& object, int index);
    template <class Callback>
    void Guard(Component& component, const char* name, Callback&& callback);
    template <class Callback>
    void ForEachStarted(const char* name, unsigned char noOwn, Callback&& callback);
    const std::vector<std::size_t>& PassSlots(unsigned char noOwn);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;
    // For FixedUpdate, Update and LateUpdate, the slots of the components not known to run the
    // empty default, in slot order; rebuilt once components were added, compacted or marked.
    std::vector<std::size_t> _passSlots[3];
    bool _passSlotsStale = true;
    std::vector<GameObject*> _roots;
    std::vector<std::unique_ptr<GameObject>> _buriedObjects;
    std::vector<std::unique_ptr<Component>> _buriedComponents;
    std::vector<ObjectRef<Component>> _pendingAwake;
    std::vector<ObjectRef<Component>> _pendingStart;
    std::vector<PendingDestroy> _pendingDestroy;
    std::vector<std::pair<int, std::string>> _scenes;
    TemplateRegistry _templates;
    RoutineScheduler _routines;
    int _batchDepth = 0;
    int _activeScene = 0;
    int _keptScene = 0;
    int _lastSceneHandle = 0;
    bool _needsCompaction = false;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (Component* component : _components) {
        if (component != nullptr && component->IsAlive() &&
            (includeInactive || component->GetGameObject().ActiveInHierarchy())) {
            if (auto* typed = dynamic_cast<T*>(component)) {
                return typed;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> result;
    for (Component* component : _components) {
        if (component != nullptr && component->IsAlive() &&
            (includeInactive || component->GetGameObject().ActiveInHierarchy())) {
            if (auto* typed = dynamic_cast<T*>(component)) {
                result.push_back(typed);
            }
        }
    }
    return result;
}

}  // namespace engine

/*
 * Owns the game objects and scenes and drives the life of components. A new component passes
 * through Attach and ActivateComponent, waits for RunStarts and then takes part in the update
 * passes. Destruction runs the other way: a request marks the subtree, DestroyNow makes the last
 * callbacks, and the dead are buried until ProcessDestroyed frees them. Callbacks may create, move
 * or destroy objects at any point, so the walks here go over slots or weak handles and check the
 * state again before each call.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <bit>
#include <exception>

#include "engine/log/Log.h"

namespace engine {
namespace {

// "Enemies/Slime" gives "Slime"; a path without a slash comes back whole.
std::string_view LastPathPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Pre-order list of the subtree; with activeOnly, stops at children that are inactive themselves.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out, bool activeSelfOnly) {
    // The starting object is listed whatever its own flag says. PropagateActivity needs this, as
    // an object just switched off must still have its components disabled.
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) {
        if (!activeSelfOnly || child->GetGameObject().ActiveSelf()) {
            CollectSubtree(child->GetGameObject(), out, activeSelfOnly);
        }
    }
}

// Weak handles, because the callbacks made while the list is walked may destroy components further
// down it.
void AppendComponents(const GameObject& object, std::vector<ObjectRef<Component>>& out) {
    object.VisitComponents([&](Component& component) { out.emplace_back(component); });
}

}  // namespace

World::World() {
    _keptScene = CreateScene("DontDestroyOnLoad").handle;
    _activeScene = CreateScene("").handle;
}

World::~World() {
    // This only buries the objects; the two lines below free them while the rest of the world's
    // members still exist.
    DestroyAll();
    _buriedObjects.clear();
    _buriedComponents.clear();
}

// An exception ends just the one callback, and the pass goes on with the next component. The
// component can still be named in the log after destroying itself, since the dead are buried first
// and freed later.
template <class Callback>
void World::Guard(Component& component, const char* name, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(std::string(name) + " of a component on '" + component.Name() +
                       "' failed: " + error.what());
    } catch (...) {
        Log::Exception(std::string(name) + " of a component on '" + component.Name() + "' failed");
    }
}

template <class Callback>
void World::ForEachStarted(const char* name, unsigned char noOwn, Callback&& callback) {
    // Components added during the pass are not started yet, so a snapshot of the list loses nothing.
    const std::vector<std::size_t> slots = PassSlots(noOwn);
    for (const std::size_t slot : slots) {
        // A destroyed component leaves a null slot. The bound matters when a callback calls
        // DestroyAll, which compacts the list in the middle of the pass.
        Component* component = slot < _components.size() ? _components[slot] : nullptr;
        if (component != nullptr && component->_live && component->_started &&
            !component->_destroyRequested && (component->_noOwn & noOwn) == 0) {
            Guard(*component, name, [&] { callback(*component); });
        }
    }
}

// Keeps one slot list per update pass, each leaving out the components that carry the pass's bit.
// The lists are rebuilt only after Attach or Compact, so they may name slots that have since
// become null. The caller copies the list, because a rebuild during the pass would overwrite it.
const std::vector<std::size_t>& World::PassSlots(unsigned char noOwn) {
    if (_passSlotsStale) {
        _passSlotsStale = false;
        for (int pass = 0; pass < 3; ++pass) {
            std::vector<std::size_t>& slots = _passSlots[pass];
            slots.clear();
            for (std::size_t i = 0; i < _components.size(); ++i) {
                if (_components[i] != nullptr && (_components[i]->_noOwn & (1u << pass)) == 0) {
                    slots.push_back(i);
                }
            }
        }
    }
    // The argument must have exactly one of the three lowest bits set: 4 has two trailing zeros
    // and picks list 2, the one built with 1u << 2.
    return _passSlots[std::countr_zero(noOwn)];
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto created = std::make_unique<GameObject>(*this, std::move(name), GameObject::PassKey{});
    GameObject& object = *created;
    // The slot is the object's index in _objects; Bury uses it to find the owning pointer without
    // a search.
    object._slot = _objects.size();
    _objects.push_back(std::move(created));
    // A dead parent counts as none, so the object becomes a root of the active scene.
    if (parent != nullptr && parent->IsAlive()) {
        object._transform._parent = &parent->_transform;
        object._transform.TouchScale();
        parent->_transform._children.push_back(&object._transform);
        object._scene = parent->_scene;
        // Born under a parent that is about to go, the object is marked too, but only by
        // inheritance: moved out in time, it lives.
        if (parent->_destroyRequested) {
            MarkDestroyRequested(object);
        }
    } else {
        object._scene = _activeScene;
        _roots.push_back(&object);
    }
    return object;
}

GameObject* World::Instantiate(std::string_view templateName, Transform* parent) {
    // Shared, so a builder that registers its own name again finishes on the old one.
    const std::shared_ptr<const TemplateRegistry::Builder> builder = _templates.Find(templateName);
    if (builder == nullptr) {
        Log::Error("No template named '" + std::string(templateName) + "' to instantiate");
        return nullptr;
    }
    ObjectRef<GameObject> root;
    {
        // While the batch is open, Attach only queues components, so Awake runs once the whole
        // copy is built and can rely on its children and settings.
        CreationBatch batch(*this);
        root = &CreateObject(std::string(LastPathPart(templateName)), parent);
        try {
            (*builder)(*root);
        } catch (const std::exception& error) {
            Log::Exception("Building template '" + std::string(templateName) + "' failed: " + error.what());
            // Done while the batch is still open: the components added by the builder have not
            // awoken, so they go without OnDisable or OnDestroy.
            DestroyImmediate(*root);
            return nullptr;
        }
    }
    // Read through the handle after the batch has closed, as an Awake may have destroyed the copy;
    // the caller then gets null.
    return root.Get();
}

GameObject* World::Instantiate(std::string_view templateName, Transform* parent, Vector3 position,
                               float angle) {
    // Placed before the copy wakes, so Awake sees the final placement.
    ObjectRef<GameObject> root;
    {
        // The batch inside the other Instantiate only brings the depth from 2 back to 1, so the
        // awakes wait for this one to close.
        CreationBatch batch(*this);
        root = Instantiate(templateName, parent);
        if (root) {
            root->GetTransform().SetPosition(position);
            root->GetTransform().SetAngle(angle);
        }
    }
    return root.Get();
}

// Takes ownership and registers the component before any callback, so that its Awake can already
// find it on the object. On an inactive object nothing more happens here; PropagateActivity wakes
// it later.
void World::Attach(GameObject& object, std::unique_ptr<Component> owned) {
    Component& component = *owned;
    component._gameObject = &object;
    component._slot = _components.size();
    object._components.push_back(std::move(owned));
    _components.push_back(&component);
    _passSlotsStale = true;
    if (object._destroyRequested) {
        // It will not wake on a doomed object. If the object is moved out and lives on, SetParent
        // wakes it.
        component._destroyRequested = true;
    } else if (_batchDepth > 0) {
        component._awakePending = true;
        _pendingAwake.emplace_back(component);
    } else if (object.ActiveInHierarchy()) {
        ActivateComponent(component);
    }
}

// Awake runs once, on the first activation and even for a disabled component; OnEnable runs each
// time the component goes live. Calling this again on a live component does nothing, so callers
// need not check.
void World::ActivateComponent(Component& component) {
    if (component._destroyRequested || component._awakePending || !component.IsAlive()) {
        return;
    }
    if (!component._awoken) {
        // Set before the call, so an Awake that switches its own object off and on does not run a
        // second time.
        component._awoken = true;
        Guard(component, "Awake", [&] { component.Awake(); });
        // Awake may have destroyed the component or switched its object off; OnEnable must not
        // follow then.
        if (component._destroyRequested || !component.GetGameObject().ActiveInHierarchy()) {
            return;
        }
    }
    if (component._enabled && !component._live) {
        // Set before OnEnable, so a component that disables itself there still gets its OnDisable.
        component._live = true;
        QueueStart(component);
        Guard(component, "OnEnable", [&] { component.OnEnable(); });
    }
}

void World::DeactivateComponent(Component& component) {
    if (!component._live) {
        return;
    }
    // Cleared first, so a nested deactivation from OnDisable stops at the check above.
    component._live = false;
    Guard(component, "OnDisable", [&] { component.OnDisable(); });
}

// The flag keeps a component from standing in the queue twice when it is disabled and enabled
// again before the next start pass.
void World::QueueStart(Component& component) {
    if (!component._started && !component._startQueued) {
        component._startQueued = true;
        _pendingStart.emplace_back(component);
    }
}

void World::OnEnabledChanged(Component& component) {
    // Until the component has awoken on an active object, the changed flag is enough:
    // ActivateComponent reads it when the time comes.
    if (!component._awoken || !component.GetGameObject().ActiveInHierarchy()) {
        return;
    }
    if (component._enabled) {
        ActivateComponent(component);
    } else {
        DeactivateComponent(component);
    }
}

void World::SetActive(GameObject& object, bool active) {
    if (object._activeSelf == active || !object.IsAlive()) {
        return;
    }
    // Compared over the whole chain, not just this flag. A child switched on under an inactive
    // parent was inactive before and still is, so no callback runs.
    const bool before = object.ActiveInHierarchy();
    object._activeSelf = active;
    if (before != object.ActiveInHierarchy()) {
        PropagateActivity(object, !before);
    }
}

void World::PropagateActivity(GameObject& root, bool nowActive) {
    std::vector<GameObject*> affected;
    // Children that are switched off themselves are left out with all below them, as their state
    // does not change with the root's.
    CollectSubtree(root, affected, true);
    std::vector<ObjectRef<GameObject>> objects(affected.begin(), affected.end());
    for (const ObjectRef<GameObject>& ref : objects) {
        GameObject* object = ref.Get();
        // A callback earlier in the walk may have changed this object's state again.
        if (object == nullptr || object->ActiveInHierarchy() != nowActive) {
            continue;
        }
        // A snapshot, as a callback may destroy a component at once.
        std::vector<ObjectRef<Component>> components;
        AppendComponents(*object, components);
        for (const ObjectRef<Component>& componentRef : components) {
            // A callback may have destroyed the object or flipped it back (that nested walk then
            // did the rest of it).
            if (!ref || object->ActiveInHierarchy() != nowActive) {
                break;
            }
            Component* component = componentRef.Get();
            if (component == nullptr) {
                continue;
            }
            if (nowActive) {
                ActivateComponent(*component);
            } else {
                // Routines end when the object goes inactive. Disabling just the component goes
                // through OnEnabledChanged, which leaves them running.
                _routines.StopAll(component);
                DeactivateComponent(*component);
            }
        }
    }
}

World::CreationBatch::CreationBatch(World& world) : _world(world) {
    ++_world._batchDepth;
}

World::CreationBatch::~CreationBatch() {
    // Batches nest; only the outermost one lets the components wake.
    if (--_world._batchDepth == 0) {
        _world.FlushPendingAwakes();
    }
}

void World::FlushPendingAwakes() {
    std::vector<ObjectRef<Component>> pending;
    // Swapped out, since an Awake may open and close a batch of its own, which fills and flushes
    // the member list again.
    pending.swap(_pendingAwake);
    for (const ObjectRef<Component>& ref : pending) {
        if (Component* component = ref.Get()) {
            // All flags are cleared before the first Awake. ActivateComponent refuses a component
            // still marked as pending, so an Awake that switches on another object of the batch
            // would otherwise have no effect on its components at that moment.
            component->_awakePending = false;
        }
    }
    for (const ObjectRef<Component>& ref : pending) {
        Component* component = ref.Get();
        // Components on inactive objects drop out of the queue here and wake when their object is
        // switched on.
        if (component != nullptr && component->GetGameObject().ActiveInHierarchy()) {
            ActivateComponent(*component);
        }
    }
}

void World::RunStarts() {
    // Components queued by a Start start in the same pass, so they are also ready for Update.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        // Fetched by index each round, as a Start that queues more components may move the
        // vector's storage.
        Component* component = _pendingStart[i].Get();
        if (component == nullptr) {
            continue;
        }
        component->_startQueued = false;
        // A component disabled before its first frame is dropped, not started. With the queued
        // flag cleared, its next activation can queue it again.
        if (component->_started || !component->_live || component->_destroyRequested) {
            continue;
        }
        // Set before the call, so a Start that throws counts as done and is not tried again.
        component->_started = true;
        Guard(*component, "Start", [&] { component->Start(); });
    }
    _pendingStart.clear();
}

void World::RunFixedUpdate() {
    ForEachStarted("FixedUpdate", Component::NoFixedUpdate, [](Component& c) { c.FixedUpdate(); });
}

void World::RunUpdate() {
    ForEachStarted("Update", Component::NoUpdate, [](Component& c) { c.Update(); });
}

void World::RunLateUpdate() {
    ForEachStarted("LateUpdate", Component::NoLateUpdate, [](Component& c) { c.LateUpdate(); });
}

void World::BroadcastApplicationPause(bool paused) {
    // Fixed before the loop, so components added by a callback are not told. Unlike the update
    // passes, this reaches live components that have not started yet.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c != nullptr && c->_live && !c->_destroyRequested) {
            Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
        }
    }
}

void World::BroadcastApplicationFocus(bool focused) {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c != nullptr && c->_live && !c->_destroyRequested) {
            Guard(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
        }
    }
}

void World::BroadcastApplicationQuit() {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c != nullptr && c->_live && !c->_destroyRequested) {
            Guard(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
        }
    }
}

// Marks the whole subtree, inactive children included. From now on its components get no updates
// or starts and cannot be activated, yet they still read as alive. _destroyOwn stays as it was:
// this is how a mark inherited from a parent is told from a request for the object itself.
void World::MarkDestroyRequested(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree, false);
    for (GameObject* member : subtree) {
        member->_destroyRequested = true;
        for (auto& component : member->_components) {
            component->_destroyRequested = true;
            _routines.StopAll(component.get());
        }
    }
}

void World::Destroy(GameObject& object) {
    // A second request for the same object is dropped, so it is queued once.
    if (!object.IsAlive() || object._destroyOwn) {
        return;
    }
    // Noted even under a parent already being destroyed: moved out from there, it still dies.
    object._destroyOwn = true;
    if (!object._destroyRequested) {
        MarkDestroyRequested(object);
    }
    _pendingDestroy.push_back({ObjectRef<GameObject>(object), {}});
}

void World::Destroy(Component& component) {
    if (!component.IsAlive() || component._destroyOwn) {
        return;
    }
    // Keeps the mark in place if LiftInheritedDestroy later clears the one that came from the
    // object.
    component._destroyOwn = true;
    component._destroyRequested = true;
    _routines.StopAll(&component);
    _pendingDestroy.push_back({{}, ObjectRef<Component>(component)});
}

// Works out the marks again from the top down after a move. Say A is freed from a doomed parent
// and its child B was destroyed by its own request: A is cleared, while B and all below it stay
// marked.
void World::LiftInheritedDestroy(GameObject& object, bool inherited) {
    const bool requested = inherited || object._destroyOwn;
    object._destroyRequested = requested;
    for (auto& component : object._components) {
        component->_destroyRequested = requested || component->_destroyOwn;
        if (!component->_destroyRequested && component->_live && !component->_started) {
            QueueStart(*component);  // a start pass may have passed it over meanwhile
        }
    }
    for (Transform* child : object._transform._children) {
        LiftInheritedDestroy(child->GetGameObject(), requested);
    }
}

void World::DestroyImmediate(GameObject& object) {
    if (!object.IsAlive()) {
        return;
    }
    // Marked before the callbacks run, so anything they add under the object is doomed as well.
    MarkDestroyRequested(object);
    DestroyNow({&object});
}

void World::DestroyImmediate(Component& component) {
    if (!component.IsAlive()) {
        return;
    }
    component._destroyOwn = true;
    component._destroyRequested = true;
    DestroyNow(component);
}

// Works in rounds over all members: first each OnDisable, then each OnDestroy, and only then the
// burial. An OnDestroy can therefore still reach the other objects of the tree, though their
// components are already disabled.
void World::DestroyNow(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> members;
    for (GameObject* root : roots) {
        CollectSubtree(*root, members, false);
    }
    // From here on they die, wherever a callback moves them.
    for (GameObject* member : members) {
        member->_destroyOwn = true;
    }
    std::vector<ObjectRef<Component>> components;
    for (GameObject* member : members) {
        AppendComponents(*member, components);
    }
    for (const ObjectRef<Component>& ref : components) {
        if (Component* component = ref.Get()) {
            _routines.StopAll(component);
            DeactivateComponent(*component);
        }
    }
    for (const ObjectRef<Component>& ref : components) {
        Component* component = ref.Get();
        // A component that never awoke gets no OnDestroy. The second flag stops a repeat when a
        // callback destroys part of the same tree at once.
        if (component != nullptr && component->_awoken && !component->_destroyCalled) {
            component->_destroyCalled = true;
            Guard(*component, "OnDestroy", [&] { component->OnDestroy(); });
        }
    }
    // Free children first. Each member's subtree is walked again, to take in objects parented
    // meanwhile and members a callback moved elsewhere.
    std::vector<ObjectRef<GameObject>> memberRefs(members.begin(), members.end());
    for (const ObjectRef<GameObject>& ref : memberRefs) {
        // Null for members already buried in the walk of one above them, which is the usual case.
        if (GameObject* member = ref.Get()) {
            std::vector<GameObject*> subtree;
            CollectSubtree(*member, subtree, false);
            // The list has parents before children, so backwards it is children first: A, B, C
            // with C under B is buried as C, B, A.
            for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
                Bury(**it);
            }
        }
    }
}

void World::DestroyNow(Component& component) {
    _routines.StopAll(&component);
    DeactivateComponent(component);
    if (component._awoken && !component._destroyCalled) {
        component._destroyCalled = true;
        Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    // One of the callbacks may have destroyed it by another way; its slot and ownership are then
    // already dealt with.
    if (!component.IsAlive()) {
        return;
    }
    // Again, for routines that OnDisable or OnDestroy began.
    _routines.StopAll(&component);
    component.MarkDead();
    // Nulled rather than erased, so the slots of the others stay valid for a pass that is under
    // way.
    _components[component._slot] = nullptr;
    _needsCompaction = true;
    auto& owned = component.GetGameObject()._components;
    const auto found =
        std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    // Kept in memory, because the component may be destroying itself from its own callback and
    // return into its code.
    _buriedComponents.push_back(std::move(*found));
    owned.erase(found);
}

// Makes the object read as null to its handles and unlinks it at once, while its memory, with the
// components it owns, stays until the next ProcessDestroyed. Makes no callbacks; DestroyNow has
// made them by now.
void World::Bury(GameObject& object) {
    if (!object.IsAlive()) {
        return;
    }
    for (auto& component : object._components) {
        if (component->IsAlive()) {
            _routines.StopAll(component.get());
            component->MarkDead();
            _components[component->_slot] = nullptr;
        }
    }
    object.MarkDead();
    if (Transform* parent = object._transform._parent) {
        std::erase(parent->_children, &object._transform);
        object._transform._parent = nullptr;
        object._transform.TouchScale();
    } else {
        std::erase(_roots, &object);
    }
    // Leaves a null in _objects, which Compact removes.
    _buriedObjects.push_back(std::move(_objects[object._slot]));
    _needsCompaction = true;
}

// The one place in a running world where the dead are freed, so it must not be called while a
// callback of a component is still on the stack.
void World::ProcessDestroyed() {
    // Requests made by the callbacks of one batch are carried out in the same call, until none are
    // left.
    while (!_pendingDestroy.empty()) {
        std::vector<PendingDestroy> batch;
        batch.swap(_pendingDestroy);
        for (const PendingDestroy& pending : batch) {
            if (GameObject* object = pending.object.Get()) {
                DestroyNow({object});
            } else if (Component* component = pending.component.Get()) {
                DestroyNow(*component);
            }
        }
    }
    _buriedObjects.clear();
    _buriedComponents.clear();
    Compact();
}

void World::Compact() {
    if (!_needsCompaction) {
        return;
    }
    _needsCompaction = false;
    // Keeps the order of the rest, and with it the order of the update passes. With slots a, null,
    // c the component c moves from 2 to 1, so each slot number and the cached pass lists must be
    // renewed.
    std::erase(_components, nullptr);
    _passSlotsStale = true;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->_slot = i;
    }
    std::erase(_objects, nullptr);
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        _objects[i]->_slot = i;
    }
}

void World::DestroyRootsUntilNone(const std::function<std::vector<GameObject*>()>& listRoots) {
    // Listed again after each round: the callbacks of one may have made new roots.
    for (std::vector<GameObject*> roots = listRoots(); !roots.empty(); roots = listRoots()) {
        // All roots are marked before the first callback, so none of them gets an activation or
        // accepts a lasting child while the others are torn down.
        for (GameObject* root : roots) {
            MarkDestroyRequested(*root);
        }
        DestroyNow(roots);
    }
}

void World::DestroyAll() {
    // The lambda returns a copy, as burying a root erases it from _roots.
    DestroyRootsUntilNone([this] { return _roots; });
    // What is still queued refers to dead objects. The buried ones are not freed here, since a
    // callback may have made this call.
    _pendingDestroy.clear();
    _pendingStart.clear();
    _pendingAwake.clear();
    Compact();
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.GetTransform().Root().GetGameObject();
    if (&root != &object) {
        Log::Warning("DontDestroyOnLoad works on root objects; keeping the root of '" + object.Name() + "'");
    }
    // UnloadScene picks roots by their scene handle, so the tree is no longer among those it
    // destroys.
    SetSceneRecursive(root, _keptScene);
}

void World::SetSceneRecursive(GameObject& object, int scene) {
    // Each object carries its own handle, so a moved tree has to be rewritten down to the leaves.
    object._scene = scene;
    for (Transform* child : object._transform._children) {
        SetSceneRecursive(child->GetGameObject(), scene);
    }
}

void World::SetParent(GameObject& child, GameObject* parent, bool worldPositionStays) {
    Transform& transform = child._transform;
    Transform* newParent = parent != nullptr ? &parent->_transform : nullptr;
    if (!child.IsAlive() || transform._parent == newParent || (parent != nullptr && !parent->IsAlive())) {
        return;
    }
    // IsChildOf counts the transform itself, so this also refuses an object as its own parent.
    if (newParent != nullptr && newParent->IsChildOf(transform)) {
        Log::Error("Cannot put '" + child.Name() + "' under its own descendant '" + parent->Name() + "'");
        return;
    }
    // The world values and activity must be read before the links change, as they are derived from
    // the old parents.
    const Vector3 position = transform.Position();
    const float angle = transform.Angle();
    const Vector3 scale = transform.LossyScale();
    const bool wasActive = child.ActiveInHierarchy();

    if (transform._parent != nullptr) {
        std::erase(transform._parent->_children, &transform);
    } else {
        std::erase(_roots, &child);
    }
    transform._parent = newParent;
    // Moves the stamps on even if the local values stay, because the world placement of the whole
    // subtree may now differ.
    transform.TouchScale();
    if (newParent != nullptr) {
        newParent->_children.push_back(&transform);
        // Objects under a parent share its scene. One moved out to the root level keeps the scene
        // it had.
        SetSceneRecursive(child, parent->_scene);
    } else {
        _roots.push_back(&child);
    }
    bool lifted = false;
    if (parent != nullptr && parent->_destroyRequested) {
        // An inherited mark only, so moving the object out again lifts it.
        MarkDestroyRequested(child);
    } else if (child._destroyRequested && !child._destroyOwn) {
        LiftInheritedDestroy(child, false);
        lifted = true;
    }

    if (worldPositionStays) {
        transform.SetPosition(position);
        transform.SetAngle(angle);
        // Divides out the new parents' scale: a world scale of 6 under a parent of scale 2 needs a
        // local scale of 3.
        const Vector3 parentScale = newParent != nullptr ? newParent->LossyScale() : Vector3::One();
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        transform._localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                 divide(scale.z, parentScale.z)};
        // The field was written directly, so the stamps must be raised by hand.
        transform.TouchScale();
    }
    // Comes last, so the callbacks see the links, marks and placement of the finished move.
    if (wasActive != child.ActiveInHierarchy()) {
        PropagateActivity(child, !wasActive);
    } else if (lifted && wasActive) {
        PropagateActivity(child, true);  // wakes what was added while it was marked
    }
}

// Roots of all scenes share one list, but the index counts only those of the object's scene. For
// a, k, b with k in another scene, b has index 1. An object that is not a root gives -1.
int World::RootIndex(const GameObject& object) const {
    int index = 0;
    for (const GameObject* root : _roots) {
        if (root == &object) {
            return index;
        }
        if (root->_scene == object._scene) {
            ++index;
        }
    }
    return -1;
}

// The index counts the scene's other roots, with this one taken out. In a, k, b with k in another
// scene, moving a to 0 gives k, a, b. An index past the last one puts it at the end.
void World::SetRootIndex(GameObject& object, int index) {
    std::erase(_roots, &object);
    int seen = 0;
    auto position = _roots.begin();
    for (; position != _roots.end(); ++position) {
        if ((*position)->_scene == object._scene) {
            if (seen == index) {
                break;
            }
            ++seen;
        }
    }
    _roots.insert(position, &object);
}

// A slash makes this a path from a root, so "/HUD" matches roots only, while "HUD" matches an
// object at any depth. Only active objects are found.
GameObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        while (!path.empty() && path.front() == '/') {
            path.remove_prefix(1);
        }
        const auto slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (GameObject* root : _roots) {
            if (root->Name() != rootName || !root->ActiveInHierarchy()) {
                continue;
            }
            if (slash == std::string_view::npos) {
                return root;
            }
            // With several roots of the same name, the search goes on to the next if the path
            // fails under this one.
            Transform* found = root->_transform.Find(path.substr(slash + 1));
            if (found != nullptr && found->GetGameObject().ActiveInHierarchy()) {
                return &found->GetGameObject();
            }
        }
        return nullptr;
    }
    // The list stays in creation order, so the oldest match wins.
    for (const auto& object : _objects) {
        // Buried objects leave nulls here until the next compaction.
        if (object != nullptr && object->IsAlive() && object->Name() == nameOrPath &&
            object->ActiveInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& object : _objects) {
        if (object != nullptr && object->IsAlive() && object->CompareTag(tag) &&
            object->ActiveInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : _objects) {
        if (object != nullptr && object->IsAlive() && object->CompareTag(tag) &&
            object->ActiveInHierarchy()) {
            found.push_back(object.get());
        }
    }
    return found;
}

// Returns a copy, so the caller can destroy roots while going through it.
std::vector<GameObject*> World::RootObjects(const Scene& scene) const {
    std::vector<GameObject*> roots;
    for (GameObject* root : _roots) {
        if (root->_scene == scene.handle) {
            roots.push_back(root);
        }
    }
    return roots;
}

// Objects whose destruction is only requested still count.
int World::ObjectCount() const {
    return static_cast<int>(std::count_if(_objects.begin(), _objects.end(), [](const auto& object) {
        return object != nullptr && object->IsAlive();
    }));
}

Scene World::CreateScene(std::string name) {
    // Handles only grow, so a Scene value kept after unloading does not match a later scene.
    const int handle = ++_lastSceneHandle;
    _scenes.emplace_back(handle, std::move(name));
    return SceneOf(handle);
}

void World::SetActiveScene(const Scene& scene) {
    // Were the kept scene active, each new root would be left standing when scenes are unloaded.
    if (SceneOf(scene.handle).IsValid() && scene.handle != _keptScene) {
        _activeScene = scene.handle;
    }
}

void World::UnloadScene(const Scene& scene) {
    DestroyRootsUntilNone([this, &scene] { return RootObjects(scene); });
    // The kept scene can be emptied, but its entry stays, as DontDestroyOnLoad relies on its
    // handle.
    if (scene.handle != _keptScene) {
        std::erase_if(_scenes, [&](const auto& entry) { return entry.first == scene.handle; });
    }
}

std::vector<Scene> World::LoadedScenes() const {
    std::vector<Scene> scenes;
    for (const auto& [handle, name] : _scenes) {
        scenes.push_back(Scene{handle, name});
    }
    return scenes;
}

Scene World::SceneOf(int handle) const {
    for (const auto& [sceneHandle, name] : _scenes) {
        if (sceneHandle == handle) {
            return Scene{sceneHandle, name};
        }
    }
    // Handle 0, which IsValid reports as no scene.
    return Scene{};
}

}  // namespace engine

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class GameObject;
class Transform;
class World;

// A behaviour attached to a GameObject. The frame loop calls the overridden callbacks in this
// order (see World for the full rules):
//  Awake      once, when the object is first active (inside AddComponent / Instantiate, or after
//             the whole scene or template is built);
//  OnEnable   each time the component becomes active and enabled, right after Awake the first time;
//  Start      once, before the component's first FixedUpdate/Update, at the next start pass;
//  FixedUpdate, Update, LateUpdate while active and enabled;
//  OnDisable  on deactivation, on disabling and before destruction;
//  OnDestroy  once, at destruction, when Awake had run.
// Once the destruction of the component or its object is requested (even from its own Awake),
// it gets no further calls but OnDisable and OnDestroy (unless its object is moved out from
// under a parent whose destruction was pending: see World).
//
// Routines started on a component run at once up to their first wait (see RoutineScheduler) and
// end when the object is deactivated or destroyed (disabling the component alone keeps them).
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const std::string& Name() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Refused with an error line (empty handle) while the object is inactive or being destroyed.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    // Starts the routine registered under that name (stop it again by name).
    RoutineHandle StartRoutine(std::string_view name);
    void RegisterRoutine(std::string name, std::function<Routine()> factory);
    bool StopRoutine(RoutineHandle routine);
    int StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle routine) const;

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

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults mark the component, so the loops pass over a type without its own one.
    // An override never calls the default: the mark would take it out of that loop for good.
    virtual void FixedUpdate() { RanDefault(NoFixedUpdate); }
    virtual void Update() { RanDefault(NoUpdate); }
    virtual void LateUpdate() { RanDefault(NoLateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;

private:
    friend class World;

    enum : unsigned char { NoFixedUpdate = 1, NoUpdate = 2, NoLateUpdate = 4 };
    void RanDefault(unsigned char callback);

    GameObject* _gameObject = nullptr;
    std::size_t _slot = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _awakePending = false;
    bool _live = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyRequested = false;
    // Asked for this component itself, not only inherited from its object.
    bool _destroyOwn = false;
    bool _destroyCalled = false;
    // Which of the frame callbacks ran the empty default.
    unsigned char _noOwn = 0;
    // Held apart, made on the first registration: few components name routines, and the fields
    // above, read by every frame and physics pass, stay on one cache line with the derived ones.
    using NamedRoutines = std::map<std::string, std::function<Routine()>, std::less<>>;
    std::unique_ptr<NamedRoutines> _namedRoutines;
};

}  // namespace engine

// The template members above need the complete GameObject; GameObject.h defines them.
#include "engine/core/GameObject.h"

/*
 * Connects a component to the World of its object: changes of the enabled flag are reported there,
 * and routines are started, stopped and queried through that world's scheduler. Named routines are
 * kept as factories on the component itself and turned into running ones on request. Apart from
 * RanDefault, these methods use _gameObject unchecked where they need it, so the component must be
 * attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

World& Component::GetWorld() const {
    return _gameObject->GetWorld();
}

void Component::RanDefault(unsigned char callback) {
    // The marks add up as bits: empty Update (2) and LateUpdate (4) give 6.
    _noOwn |= callback;
    if (_gameObject != nullptr) {
        _gameObject->GetWorld()._passSlotsStale = true;
    }
}

const std::string& Component::Name() const {
    return _gameObject->Name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Set before the world is told, so it sees the new value on the component.
    _enabled = enabled;
    _gameObject->GetWorld().OnEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    // _enabled is not tested, so a disabled component on an active object can still start
    // routines.
    if (_destroyRequested || !_gameObject->ActiveInHierarchy()) {
        Log::Error("Routine " + (name.empty() ? std::string() : "'" + name + "' ") +
                   "not started: the object '" + Name() + "' is inactive or being destroyed");
        return {};
    }
    return GetWorld().Routines().Start(this, std::move(routine), std::move(name));
}

RoutineHandle Component::StartRoutine(std::string_view name) {
    if (_namedRoutines != nullptr) {
        if (const auto found = _namedRoutines->find(name); found != _namedRoutines->end()) {
            // The factory runs on each start and gives a fresh routine. The name goes along so
            // that StopRoutine(name) can find it.
            return StartRoutine(found->second(), std::string(name));
        }
    }
    Log::Error("No routine named '" + std::string(name) + "' on '" + Name() + "'");
    return {};
}

// Registering a name again replaces its factory.
void Component::RegisterRoutine(std::string name, std::function<Routine()> factory) {
    if (_namedRoutines == nullptr) {
        _namedRoutines = std::make_unique<NamedRoutines>();
    }
    (*_namedRoutines)[std::move(name)] = std::move(factory);
}

bool Component::StopRoutine(RoutineHandle routine) {
    return GetWorld().Routines().Stop(routine);
}

int Component::StopRoutine(std::string_view name) {
    return GetWorld().Routines().Stop(this, name);
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopAll(this);
}

bool Component::IsRoutineRunning(RoutineHandle routine) const {
    return GetWorld().Routines().IsRunning(routine);
}

}  // namespace engine

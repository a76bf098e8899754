/*
 * Splits a scene load into a request and its execution: LoadScene only stores a name, and
 * ApplyPendingLoad takes it out and runs LoadSceneNow, which swaps the world's scenes and raises
 * the events. An async load takes the same path with an operation stored beside the name, failed
 * on replacement or completed after the load. The World is borrowed and must outlive the manager.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/ambient/Ambient.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constinit Ambient<SceneManager*> currentManager;

}  // namespace

SceneManager::SceneManager(World& world) : _world(world) {}

void SceneManager::Register(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return _builders.find(name) != _builders.end();
}

bool SceneManager::LoadScene(std::string_view name) {
    // Checked before anything is touched, so a request for an unknown scene leaves an earlier
    // pending one standing.
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name is registered");
        return false;
    }
    if (_pendingOperation) {
        _pendingOperation->Fail("replaced by a load of '" + std::string(name) + "'");
        _pendingOperation.reset();
    }
    _pending = std::string(name);
    return true;
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    AsyncOperation operation;
    if (!LoadScene(name)) {
        operation.Fail("no scene named '" + std::string(name) + "' is registered");
        return operation;
    }
    // Stored only after LoadScene, which fails and clears the operation it finds pending: set
    // earlier, this one would be failed by its own request.
    _pendingOperation = operation;
    return operation;
}

bool SceneManager::ApplyPendingLoad() {
    if (!_pending) {
        return false;
    }
    // The name and the operation are both taken out before the load, so a builder or listener that
    // calls LoadScene meanwhile makes a new request, which waits for the next ApplyPendingLoad.
    const std::string name = std::move(*_pending);
    _pending.reset();
    std::optional<AsyncOperation> operation = std::move(_pendingOperation);
    _pendingOperation.reset();
    const bool loaded = LoadSceneNow(name);
    if (operation) {
        operation->Complete();
    }
    return loaded;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    const auto found = _builders.find(name);
    if (found == _builders.end()) {
        Log::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name is registered");
        return false;
    }
    const Builder builder = found->second;  // a builder may register scenes while it runs
    const Scene previous = _world.ActiveScene();
    std::vector<Scene> unloading = _world.LoadedScenes();
    std::erase(unloading, _world.DontDestroyOnLoadScene());
    // The active scene goes last: what the others' callbacks create lands in it and goes too.
    std::stable_partition(unloading.begin(), unloading.end(),
                          [&](const Scene& scene) { return scene != previous; });
    for (const Scene& scene : unloading) {
        _world.UnloadScene(scene);
    }
    // Active before anyone hears of the unload, so nothing is made in a scene that is gone.
    const Scene loaded = _world.CreateScene(std::string(name));
    _world.SetActiveScene(loaded);
    for (const Scene& scene : unloading) {
        SceneUnloaded.Invoke(scene);
    }
    {
        // The batch closes before the events below, so their listeners meet objects that are
        // already awake.
        World::CreationBatch batch(_world);
        try {
            // When this throws a std::exception, the load still goes on: the scene keeps what was
            // built so far, the events are raised and the result is true.
            builder(_world);
        } catch (const std::exception& error) {
            Log::Exception("Building scene '" + std::string(name) + "' failed: " + error.what());
        }
    }
    ActiveSceneChanged.Invoke(previous, loaded);
    SceneLoaded.Invoke(loaded, LoadSceneMode::Single);
    return true;
}

Scene SceneManager::ActiveScene() const {
    return _world.ActiveScene();
}

SceneManager* SceneManager::Current() {
    return currentManager.Get();
}

SceneManager* SceneManager::SetCurrent(SceneManager* manager) {
    return currentManager.Set(manager);
}

}  // namespace engine

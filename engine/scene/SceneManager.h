#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/event/Event.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"

namespace engine {

class World;

// Scenes by name, each made by a registered builder that creates its objects (the builder runs
// in a creation batch, so every Awake of the scene runs after it, before any Start).
//
// LoadScene asks for a single-mode load; the frame loop carries it out at the start of the next
// frame (ApplyPendingLoad): every object not kept across loads gets OnDisable, then OnDestroy,
// and is freed, and so is every object those callbacks create; the new scene becomes the active
// one and SceneUnloaded(old) is raised (what its listeners create belongs to the new scene); the
// new scene is built, its objects wake; then ActiveSceneChanged(old, new) and
// SceneLoaded(new, Single) are raised, and the new objects start in that same frame. When several loads are
// asked for before the boundary, the last wins.
class SceneManager final {
public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world);

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // False (with an error line) for a scene that has not been registered.
    bool LoadScene(std::string_view name);
    // LoadScene with an operation that completes once the scene is loaded, and fails for an
    // unknown scene or when a later request replaces this one before the frame boundary.
    AsyncOperation LoadSceneAsync(std::string_view name);
    bool HasPendingLoad() const { return _pending.has_value(); }
    // Carries out a requested load; true when one was done.
    bool ApplyPendingLoad();
    // Loads at once; used for the first scene.
    bool LoadSceneNow(std::string_view name);

    Scene ActiveScene() const;

    Event<const Scene&, LoadSceneMode> SceneLoaded;
    Event<const Scene&> SceneUnloaded;
    Event<const Scene&, const Scene&> ActiveSceneChanged;

    // The running engine's scene manager, for game code that loads scenes statically.
    static SceneManager* Current();
    static SceneManager* SetCurrent(SceneManager* manager);

private:
    World& _world;
    std::map<std::string, Builder, std::less<>> _builders;
    std::optional<std::string> _pending;
    std::optional<AsyncOperation> _pendingOperation;
};

}  // namespace engine

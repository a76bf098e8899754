#pragma once

#include <memory>
#include <vector>

#include "engine/di/Installer.h"

namespace engine {
class World;
}

namespace norvo {

class NorvoGameManager;

struct NorvoSceneOptions {
    // Run after the framework's own installers (a test binds its own modules here).
    std::vector<std::shared_ptr<engine::Installer>> extraInstallers;
};

// Builds the framework's part of the starter scene, as scene data would: the persistent objects
// "Norvo" (the platform host), "ContextSelector" and "NorvoGameManager" (the host with its
// container and installers), the device services the start-up steps drive, and the framework's
// settings: the global configuration, the selector's options, the start-up graph, each module's
// settings asset and the publisher client's settings; and the templates its modules' installers
// bring (ModuleTemplates). Every asset that cannot be read, and every graph or module step it
// names wrongly, is logged with its file and entry, and the framework then does not start; the
// game around it goes on.
class NorvoFrameworkScene final {
public:
    static NorvoGameManager& Build(engine::World& world, NorvoSceneOptions options = {});
};

}  // namespace norvo

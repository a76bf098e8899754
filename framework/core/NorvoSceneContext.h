#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"

namespace norvo {

class NorvoGameManager;

// The framework's container and its installers: when it wakes (after the context selector, before
// the host starts) it runs the installers in order and fills the host's module and settings
// fields. Beside a host that is not the kept one it does nothing.
class NorvoSceneContext final : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Installer>> installers;
    engine::ObjectRef<NorvoGameManager> host;

    void Awake() override;
    const engine::DiContainer& Container() const { return _container; }

private:
    engine::DiContainer _container;
};

}  // namespace norvo

#include "web3/OmnaraStartup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "web3/DontDestroyOnLoad.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/OmnaraConfigs.h"
#include "web3/OmnaraPanelTemplates.h"
#include "web3/OvoPlatformController.h"

namespace omnara {
namespace {

// Closes the web3 platform client with the root object, before the process ends.
class OmnaraRootLifetime final : public engine::Component {
public:
    void OnDestroy() override { OvoPlatformController::Dispose(); }
};

}  // namespace

void OmnaraStartup::Install(engine::Engine& engine) {
    OmnaraPanelTemplates::Register(engine.GetWorld().Templates());
    engine.GetWorld().Templates().Register(RootTemplate, [](engine::GameObject& root) {
        root.AddComponent<DontDestroyOnLoad>();
        root.AddComponent<MainThreadDispatcher>();
        root.AddComponent<OmnaraRootLifetime>();
    });
    engine.AddBeforeFirstSceneLoad([&engine] {
        OmnaraConfigs::Init();
        engine.GetWorld().Instantiate(RootTemplate);
    });
    engine.AddAfterFirstSceneLoad([] { OvoPlatformController::Init(); });
}

}  // namespace omnara

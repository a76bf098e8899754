/*
 * Runs every installer before the kept host reads the container. The null test is needed because
 * Instance() is also null until a host has woken.
 */
#include "framework/core/NorvoSceneContext.h"

#include "framework/core/NorvoGameManager.h"

namespace norvo {

void NorvoSceneContext::Awake() {
    NorvoGameManager* kept = host.Get();
    if (kept == nullptr || kept != NorvoGameManager::Instance()) {
        return;
    }
    for (const auto& installer : installers) {
        _container.Install(*installer);
    }
    kept->InjectFrom(_container);
}

}  // namespace norvo

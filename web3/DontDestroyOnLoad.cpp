/*
 * The first component to wake claims the shared reference; later ones destroy their own object
 * while it is set.
 */
#include "web3/DontDestroyOnLoad.h"

#include "engine/core/World.h"

namespace omnara {

void DontDestroyOnLoad::Awake() {
    if (_instance.Get() == nullptr) {
        _instance = this;
        GetWorld().DontDestroyOnLoad(GetGameObject());
        return;
    }
    GetWorld().Destroy(GetGameObject());
}

}  // namespace omnara

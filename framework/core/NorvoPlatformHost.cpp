/*
 * Keeps the first host to wake across scene loads and, once a frame, passes its list both frame
 * times, as an action chooses scaled or unscaled time when added.
 */
#include "framework/core/NorvoPlatformHost.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace norvo {

void NorvoPlatformHost::Awake() {
    if (Instance() != nullptr && Instance() != this) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    _instance = this;
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

void NorvoPlatformHost::Update() {
    _callbacks->Process(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

}  // namespace norvo

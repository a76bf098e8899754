/*
 * Keeps the installed backend and the listener volume in one function-local static, built on first
 * use with a recording backend. The volume is held here as well as in the backend, so Use can hand
 * it to the next one installed. Installing destroys the previous backend, which ends any reference
 * obtained from Backend or UseNull.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#if QUENDLE_HAVE_SDL_MIXER
#include "engine/audio/SdlMixerAudioBackend.h"
#endif

namespace engine {
namespace {

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    float listenerVolume = 1.0f;
    int lastSourceId = 0;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

AudioBackend& AudioSystem::Backend() {
    return *Shared().backend;
}

void AudioSystem::Use(std::unique_ptr<AudioBackend> backend) {
    State& state = Shared();
    state.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    state.backend->SetListenerVolume(state.listenerVolume);
}

NullAudioBackend& AudioSystem::UseNull() {
    auto backend = std::make_unique<NullAudioBackend>();
    NullAudioBackend& reference = *backend;
    // Must come before Use, which copies this value into the new backend.
    Shared().listenerVolume = 1.0f;
    Use(std::move(backend));
    return reference;
}

bool AudioSystem::UseDevice() {
#if QUENDLE_HAVE_SDL_MIXER
    if (auto device = SdlMixerAudioBackend::Open()) {
        Use(std::move(device));
        return true;
    }
#endif
    return false;
}

float AudioSystem::ListenerVolume() {
    return Shared().listenerVolume;
}

void AudioSystem::SetListenerVolume(float volume) {
    State& state = Shared();
    state.listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    state.backend->SetListenerVolume(state.listenerVolume);
}

int AudioSystem::NextSourceId() {
    // Incremented before it is returned, so the first id is 1.
    return ++Shared().lastSourceId;
}

}  // namespace engine

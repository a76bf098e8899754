#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine {

// The process's audio output and the listener's global volume (mute sets it to 0). Headless by
// default: a recording NullAudioBackend until a playing backend is installed. Main thread only.
class AudioSystem final {
public:
    static AudioBackend& Backend();
    // Installs a backend (null installs a fresh recording one) and gives it the listener volume.
    static void Use(std::unique_ptr<AudioBackend> backend);
    // Installs a fresh recording backend and returns it; the listener volume goes back to 1.
    static NullAudioBackend& UseNull();
    // Plays through the machine's sound device where the build has a playing backend and a
    // device opens; otherwise keeps the recording one. True when sound now reaches a device.
    static bool UseDevice();

    static float ListenerVolume();
    // Clamped to 0..1.
    static void SetListenerVolume(float volume);

    static int NextSourceId();
};

}  // namespace engine

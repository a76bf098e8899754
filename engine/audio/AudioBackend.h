#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sources send their sounds. Volumes are the source's (0..1) before the listener's
// global volume, which the backend applies on top. Sources are told apart by id; the name is
// for records and logs.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Mixes over whatever the source plays; it cannot be stopped or changed afterwards.
    virtual void PlayOneShot(int source, std::string_view sourceName, const AudioClip& clip, float volume,
                             float pitch) = 0;
    // The source's own clip, replacing what that source played before.
    virtual void Play(int source, std::string_view sourceName, const AudioClip& clip, float volume,
                      float pitch, bool loop) = 0;
    virtual void Stop(int source) = 0;
    virtual bool IsPlaying(int source) const = 0;
    virtual void SetVolume(int source, float volume) = 0;
    virtual void SetPitch(int source, float pitch) = 0;
    virtual void SetListenerVolume(float volume) = 0;
};

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The headless backend: plays nothing and records everything, so tests and the headless runner
// can tell what would have been heard. A source's own clip counts as playing until it is
// stopped or replaced.
class NullAudioBackend final : public AudioBackend {
public:
    struct Sound {
        std::string source;
        std::string clip;
        float volume = 1.0f;  // the source's, before the listener's
        float pitch = 1.0f;
        bool oneShot = true;
        bool loop = false;
        float listenerVolume = 1.0f;

        // What reached the ear: silent while the listener is muted.
        float Audible() const { return volume * listenerVolume; }
    };

    void PlayOneShot(int source, std::string_view sourceName, const AudioClip& clip, float volume,
                     float pitch) override;
    void Play(int source, std::string_view sourceName, const AudioClip& clip, float volume, float pitch,
              bool loop) override;
    void Stop(int source) override;
    bool IsPlaying(int source) const override;
    void SetVolume(int source, float volume) override;
    void SetPitch(int source, float pitch) override;
    void SetListenerVolume(float volume) override { _listenerVolume = volume; }

    const std::vector<Sound>& Played() const { return _played; }
    // The clip a source plays now, with its current volume and pitch; null when it plays none.
    const Sound* Playing(int source) const;
    float ListenerVolume() const { return _listenerVolume; }
    void Clear() { _played.clear(); }

private:
    std::vector<Sound> _played;
    std::map<int, Sound> _playing;
    float _listenerVolume = 1.0f;
};

}  // namespace engine

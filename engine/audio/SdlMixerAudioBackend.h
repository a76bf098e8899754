#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL2_mixer on the machine's sound device. Clips are loaded from their files on
// first use and kept; a clip without a loadable file plays silence (and is reported once).
// SDL2_mixer has no per-channel pitch, so sounds play at their recorded pitch.
class SdlMixerAudioBackend final : public AudioBackend {
public:
    // Null, with a warning in the log, where no sound device can be opened.
    static std::unique_ptr<SdlMixerAudioBackend> Open();
    // Only Open makes one: it owns the opened device.
    struct OpenedDevice {
        explicit OpenedDevice() = default;
    };
    explicit SdlMixerAudioBackend(OpenedDevice) {}
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    void PlayOneShot(int source, std::string_view sourceName, const AudioClip& clip, float volume,
                     float pitch) override;
    void Play(int source, std::string_view sourceName, const AudioClip& clip, float volume, float pitch,
              bool loop) override;
    void Stop(int source) override;
    bool IsPlaying(int source) const override;
    void SetVolume(int source, float volume) override;
    void SetPitch(int, float) override {}
    void SetListenerVolume(float volume) override;

    // The mixer level (0..128) of the clip the source plays, after the listener; -1 when none.
    int MixerLevel(int source) const;

private:
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        float volume = 1.0f;
    };

    Mix_Chunk* Load(const AudioClip& clip);
    int Start(Mix_Chunk* chunk, float volume, bool loop);
    bool Owns(const Voice& voice) const;
    void ApplyVolume(int channel, float volume) const;

    std::map<std::filesystem::path, Mix_Chunk*> _chunks;  // null: failed to load, not tried again
    std::map<int, Voice> _sources;
    std::map<int, Voice> _channels;  // every voice started, by channel, for listener changes
    float _listenerVolume = 1.0f;
};

}  // namespace engine

/*
 * Turns playback calls into records. Each started sound is appended to _played with the listener
 * volume of that moment, and a source's own clip is also copied into _playing under its id. Later
 * volume, pitch and stop calls touch that second copy alone, so the history shows sounds as they
 * started.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

void NullAudioBackend::PlayOneShot(int, std::string_view sourceName, const AudioClip& clip, float volume,
                                   float pitch) {
    _played.push_back({std::string(sourceName), clip.Name(), volume, pitch, true, false, _listenerVolume});
}

void NullAudioBackend::Play(int source, std::string_view sourceName, const AudioClip& clip, float volume,
                            float pitch, bool loop) {
    Sound sound{std::string(sourceName), clip.Name(), volume, pitch, false, loop, _listenerVolume};
    _played.push_back(sound);
    // Playing again overwrites the entry, so a source has at most one clip of its own.
    _playing[source] = sound;
}

void NullAudioBackend::Stop(int source) {
    _playing.erase(source);
}

bool NullAudioBackend::IsPlaying(int source) const {
    return _playing.contains(source);
}

void NullAudioBackend::SetVolume(int source, float volume) {
    if (auto it = _playing.find(source); it != _playing.end()) {
        it->second.volume = volume;
    }
}

void NullAudioBackend::SetPitch(int source, float pitch) {
    if (auto it = _playing.find(source); it != _playing.end()) {
        it->second.pitch = pitch;
    }
}

const NullAudioBackend::Sound* NullAudioBackend::Playing(int source) const {
    auto it = _playing.find(source);
    // The pointer leads into the map and is valid until the source is stopped.
    return it == _playing.end() ? nullptr : &it->second;
}

}  // namespace engine

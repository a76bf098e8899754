/*
 * Holds a source's volume, pitch, clip and loop settings and forwards them to the shared
 * AudioSystem backend under the source's id. No playing state is kept here; IsPlaying asks the
 * backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {

AudioSource::AudioSource() : _id(AudioSystem::NextSourceId()) {}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem::Backend().SetVolume(_id, _volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    AudioSystem::Backend().SetPitch(_id, _pitch);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio: source \"" + Name() + "\" is disabled and cannot play");
        return;
    }
    if (!_clip) {
        Log::Warning("Audio: source \"" + Name() + "\" has no clip to play");
        return;
    }
    AudioSystem::Backend().Play(_id, Name(), *_clip, _volume, _pitch, _loop);
}

void AudioSource::Stop() {
    AudioSystem::Backend().Stop(_id);
}

bool AudioSource::IsPlaying() const {
    return AudioSystem::Backend().IsPlaying(_id);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio: source \"" + Name() + "\" is disabled and cannot play");
        return;
    }
    // The scale can only lower the source's volume: 0.5 with a scale of 0.5 plays at 0.25, and a
    // scale of 2 counts as 1.
    AudioSystem::Backend().PlayOneShot(_id, Name(), clip, _volume * std::clamp(volumeScale, 0.0f, 1.0f),
                                       _pitch);
}

Tweener& AudioSource::FadeVolume(float to, float duration) {
    // Fading through SetVolume clamps each step and passes it to the backend.
    return Tweens::To<float>(
        *this, GetGameObject(), [this] { return _volume; }, [this](const float& v) { SetVolume(v); }, to,
        duration);
}

void AudioSource::OnDisable() {
    // Ends the source's own clip; one-shots already started play on.
    Stop();
}

}  // namespace engine

#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class Tweener;

// A sound emitter on an object: its own clip (music, loops) played with Play, and one-shots mixed
// over it. Volumes are 0..1 and multiply: a one-shot plays at the source's volume times its
// own, and the listener's global volume comes on top in the backend. A source stops its clip
// when it is disabled or destroyed.
class AudioSource final : public Component {
public:
    AudioSource();

    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    // Clamped to 0..1; reaches a playing clip at once.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    // Plays the clip from its start; a source without a clip plays nothing (and says so).
    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);

    // Tweens the volume to `to`; linked to this source, so the fade dies with it.
    Tweener& FadeVolume(float to, float duration);

    int SourceId() const { return _id; }

    void OnDisable() override;

private:
    int _id;
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
};

}  // namespace engine

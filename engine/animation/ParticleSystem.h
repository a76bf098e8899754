#pragma once

#include "engine/core/Component.h"

namespace engine {

// A burst of particles, headless: what matters to the game is when it plays and for how long.
// Playing includes the systems on the object's children unless told otherwise. A system that
// does not loop stops by itself after its duration (game time); disabling it stops it.
class ParticleSystem final : public Component {
public:
    void SetDuration(float seconds) { _duration = seconds < 0.0f ? 0.0f : seconds; }
    float Duration() const { return _duration; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }

    // Restarts a system that is playing.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool IsPlaying() const { return _playing; }
    // Seconds since it last started playing.
    float PlayTime() const { return _time; }
    // How many times it has been started, for the headless record.
    int PlayCount() const { return _playCount; }

    void Advance(float seconds);
    void Update() override;
    void OnDisable() override;

private:
    float _duration = 1.0f;
    bool _loop = false;
    bool _playing = false;
    float _time = 0.0f;
    int _playCount = 0;
};

}  // namespace engine

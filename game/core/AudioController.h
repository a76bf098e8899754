#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace quendle {

// The game's sounds: one operation per kind of sound, played on the controller's sources. Hits
// and lasers are throttled so a volley of many balls does not stack them; the brick-collect sound
// climbs in pitch while collects follow each other quickly. Muting is global.
class AudioController final : public engine::Component {
public:
    static constexpr float BrickHitInterval = 0.03f;
    static constexpr float LaserInterval = 0.05f;
    static constexpr float BrickCollectSeriesGap = 2.0f;
    static constexpr float BrickCollectPitchStep = 0.01f;

    std::shared_ptr<const engine::AudioClip> AudioBrickHit;
    std::shared_ptr<const engine::AudioClip> AudioLaser;
    std::shared_ptr<const engine::AudioClip> AudioFail;
    std::shared_ptr<const engine::AudioClip> AudioWin;
    // The button-click and popup-open sound.
    std::shared_ptr<const engine::AudioClip> AudioOpen;
    std::shared_ptr<const engine::AudioClip> BrickCollectAudioClip;

    // Every one-shot but the brick collect.
    engine::ObjectRef<engine::AudioSource> UIAudioSource;
    // Nothing is played on it.
    engine::ObjectRef<engine::AudioSource> BallAudioSource;
    engine::ObjectRef<engine::AudioSource> MusicAudioSource;
    engine::ObjectRef<engine::AudioSource> BrickAudioSource;

    // The listener's volume: 0 when muted, else 1 (the music too).
    void MuteAudio(bool mute);
    // Fades the music out over 2 s.
    void StopMusic();
    void PlayBrickHit();
    void PlayLaser();
    // Explosions are silent.
    void PlayBrickExplode() {}
    void PlayBrickCollectSound();
    void PlayWin();
    void PlayFail();
    void PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip, float volume = 1.0f);
    // Waits the delay in game time, then runs the action.
    engine::Routine Delay(float delay, std::function<void()> onComplete);

private:
    // True (and the time kept) when at least `interval` of real time has passed since `last`.
    static bool TakeSlot(float& last, float interval);
    void Play(engine::AudioSource* source, const std::shared_ptr<const engine::AudioClip>& clip,
              float volume);

    // Real time since start-up of the last sound of each kind.
    float _lastBrickHitTime = 0.0f;
    float _lastLaserHitTime = 0.0f;
    float _lastBrickCollectTime = 0.0f;
};

}  // namespace quendle

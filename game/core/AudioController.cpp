/*
 * Plays the game's one-shot sounds and controls the music's fade and the listener volume. The
 * sound methods end in Play, which drops a request without a source or clip. Hits and lasers must
 * first win a slot from TakeSlot, while brick collects use their own last time to choose a pitch.
 * These times are real seconds, whereas Delay waits in game time.
 */
#include "game/core/AudioController.h"

#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace quendle {
namespace {

constexpr float MusicFadeSeconds = 2.0f;
constexpr float WinVolume = 0.5f;
constexpr float FailVolume = 0.5f;
constexpr float LaserVolume = 0.15f;

float RealNow() {
    return static_cast<float>(engine::Time::RealtimeSinceStartup());
}

}  // namespace

void AudioController::MuteAudio(bool mute) {
    engine::AudioSystem::SetListenerVolume(mute ? 0.0f : 1.0f);
}

void AudioController::StopMusic() {
    if (engine::AudioSource* music = MusicAudioSource.Get()) {
        // Only the volume falls; the source is not stopped here.
        music->FadeVolume(0.0f, MusicFadeSeconds).SetEase(engine::Ease::OutQuad);
    }
}

bool AudioController::TakeSlot(float& last, float interval) {
    const float now = RealNow();
    // A refused request leaves `last` alone, so it does not lengthen the wait: with 0.03 s, calls
    // at 0, 0.02 and 0.04 s after a free slot play, drop and play.
    if (now - last < interval) {
        return false;
    }
    last = now;
    return true;
}

void AudioController::PlayBrickHit() {
    if (TakeSlot(_lastBrickHitTime, BrickHitInterval)) {
        Play(UIAudioSource.Get(), AudioBrickHit, 1.0f);
    }
}

void AudioController::PlayLaser() {
    if (TakeSlot(_lastLaserHitTime, LaserInterval)) {
        Play(UIAudioSource.Get(), AudioLaser, LaserVolume);
    }
}

void AudioController::PlayBrickCollectSound() {
    engine::AudioSource* source = BrickAudioSource.Get();
    const float now = RealNow();
    if (source != nullptr) {
        const bool inSeries = now - _lastBrickCollectTime < BrickCollectSeriesGap;
        // The pitch stays on the source between calls, so a series runs 1.0, 1.01, 1.02; a gap of
        // 2 s or more returns it to 1.
        source->SetPitch(inSeries ? source->Pitch() + BrickCollectPitchStep : 1.0f);
    }
    _lastBrickCollectTime = now;
    Play(source, BrickCollectAudioClip, 1.0f);
}

void AudioController::PlayWin() {
    Play(UIAudioSource.Get(), AudioWin, WinVolume);
}

void AudioController::PlayFail() {
    Play(UIAudioSource.Get(), AudioFail, FailVolume);
}

void AudioController::PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
    Play(UIAudioSource.Get(), clip, volume);
}

engine::Routine AudioController::Delay(float delay, std::function<void()> onComplete) {
    co_await engine::WaitForSeconds(delay);
    // Calling an empty std::function would throw, so a delay without an action is allowed here.
    if (onComplete) {
        onComplete();
    }
}

void AudioController::Play(engine::AudioSource* source, const std::shared_ptr<const engine::AudioClip>& clip,
                           float volume) {
    // Scenes without sound content (tests, the headless build without assets) play nothing.
    if (source == nullptr || clip == nullptr) {
        return;
    }
    source->PlayOneShot(*clip, volume);
}

}  // namespace quendle

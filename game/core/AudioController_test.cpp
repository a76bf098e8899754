/*
 * Drives the controller against the null audio backend, which records each sound, and checks
 * count, source, volume and pitch. The fixture gives the controller a clip for each sound and four
 * named sources, then steps frames of 10 ms, so the tests write their waits as frame counts. The
 * record grows until it is cleared, so tests read either its last entry or the whole of it.
 */
#include "game/core/AudioController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/core/CoreFixture.h"

namespace quendle {
namespace {

class AudioControllerTest : public testing::CoreFixture {
protected:
    // The null backend is chosen before the controller and its sources are created.
    AudioControllerTest() : backend(engine::AudioSystem::UseNull()) {
        engine::GameObject& object = engine.GetWorld().CreateObject("AudioController");
        audio = &object.AddComponent<AudioController>();
        for (auto* clip : {&audio->AudioBrickHit, &audio->AudioLaser, &audio->AudioFail, &audio->AudioWin,
                           &audio->AudioOpen, &audio->BrickCollectAudioClip}) {
            *clip = std::make_shared<const engine::AudioClip>("clip" + std::to_string(clipCount++));
        }
        audio->UIAudioSource = Source("UI");
        audio->BallAudioSource = Source("Ball");
        audio->MusicAudioSource = Source("Music");
        audio->BrickAudioSource = Source("Brick");
        engine.StepFrames(100);  // one second in, past the first throttle windows
    }

    engine::AudioSource& Source(const char* name) {
        return engine.GetWorld()
            .CreateObject(name, &audio->GetGameObject())
            .AddComponent<engine::AudioSource>();
    }

    // Plays at each offset (in 10 ms frames from now) and counts what was heard.
    int PlayedAt(const std::vector<int>& frames, void (AudioController::*play)()) {
        backend.Clear();
        // Offsets count from the start and must not decrease; `at` turns them into steps, so {0,
        // 1, 2} steps 0, 1 and 1 frames.
        int at = 0;
        for (int frame : frames) {
            engine.StepFrames(frame - at);
            at = frame;
            (audio->*play)();
        }
        return static_cast<int>(backend.Played().size());
    }

    engine::NullAudioBackend& backend;
    AudioController* audio = nullptr;
    int clipCount = 0;
};

TEST_F(AudioControllerTest, HitsAndLasersAreThrottledInRealTime) {
    struct Case {
        std::vector<int> frames;
        void (AudioController::*play)();
        int heard;
    };
    // Hits need 0.03 s: 2 frames are too few, 4 are enough. Lasers need 0.05 s: 4 are too few, 6
    // are enough.
    for (const Case& c :
         {Case{{0, 2}, &AudioController::PlayBrickHit, 1}, Case{{0, 4}, &AudioController::PlayBrickHit, 2},
          Case{{0, 1, 2}, &AudioController::PlayBrickHit, 1}, Case{{0, 4}, &AudioController::PlayLaser, 1},
          Case{{0, 6}, &AudioController::PlayLaser, 2}}) {
        // Half a second frees the slot taken by the case before, so the first play of each case is
        // heard.
        engine.StepFrames(50);
        EXPECT_EQ(PlayedAt(c.frames, c.play), c.heard);
    }
    // A sped-up volley does not change the spacing: it is real time.
    engine::Time::SetTimeScale(4.0);
    engine.StepFrames(50);
    // At four times the speed, two frames are 0.08 s of game time but still 0.02 s of real time,
    // so the second hit is dropped.
    EXPECT_EQ(PlayedAt({0, 2}, &AudioController::PlayBrickHit), 1);
}

TEST_F(AudioControllerTest, OneShotsUseTheirVolumesOnTheUiSource) {
    audio->PlayWin();
    audio->PlayFail();
    audio->PlayOneShot(audio->AudioOpen);
    audio->PlayOneShot(audio->AudioOpen, 0.3f);
    audio->PlayLaser();
    audio->PlayBrickExplode();
    const auto& played = backend.Played();
    // Six calls but five sounds: the explosion adds none.
    ASSERT_EQ(played.size(), 5u);
    const std::vector<float> volumes{0.5f, 0.5f, 1.0f, 0.3f, 0.15f};
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i].source, "UI");
        EXPECT_FLOAT_EQ(played[i].volume, volumes[i]);
    }
}

TEST_F(AudioControllerTest, QuickCollectsClimbInPitchAndAPauseStartsAgain) {
    engine.StepFrames(300);  // well past any earlier series
    std::vector<float> pitches;
    for (int i = 0; i < 10; ++i) {
        audio->PlayBrickCollectSound();
        // Read right after the call, while the last entry is still this collect.
        pitches.push_back(backend.Played().back().pitch);
        engine.StepFrames(10);
    }
    for (int i = 0; i < 10; ++i) {
        // The tenth collect is at 1.09; the tolerance covers the rounding of repeated float
        // additions.
        EXPECT_NEAR(pitches[static_cast<std::size_t>(i)], 1.0f + 0.01f * static_cast<float>(i), 1e-5);
        EXPECT_EQ(backend.Played()[static_cast<std::size_t>(i)].source, "Brick");
    }
    // The loop already stepped 10 frames after its last collect, so 10 + 191 makes the 2.01 s.
    engine.StepFrames(191);  // the last collect was 2.01 s ago
    audio->PlayBrickCollectSound();
    EXPECT_FLOAT_EQ(backend.Played().back().pitch, 1.0f);
    // Counted from the collect just made, which reset the pitch, so the next one is a single step
    // up.
    engine.StepFrames(199);  // 1.99 s: still the same series
    audio->PlayBrickCollectSound();
    EXPECT_FLOAT_EQ(backend.Played().back().pitch, 1.01f);
}

TEST_F(AudioControllerTest, MutingSilencesEverythingAndTheMusicFadesOut) {
    audio->MusicAudioSource->SetClip(std::make_shared<const engine::AudioClip>("music"));
    audio->MusicAudioSource->Play();
    audio->MuteAudio(true);
    EXPECT_FLOAT_EQ(engine::AudioSystem::ListenerVolume(), 0.0f);
    audio->PlayWin();
    // A muted sound is still played and recorded; only its audible level is 0.
    EXPECT_FLOAT_EQ(backend.Played().back().Audible(), 0.0f);
    // The music keeps playing, at a listener volume of 0.
    EXPECT_NE(backend.Playing(audio->MusicAudioSource->SourceId()), nullptr);
    EXPECT_FLOAT_EQ(backend.ListenerVolume(), 0.0f);
    audio->MuteAudio(false);
    EXPECT_FLOAT_EQ(engine::AudioSystem::ListenerVolume(), 1.0f);

    audio->StopMusic();
    // Halfway through the 2 s fade, out-quad leaves (1 - 0.5) squared, a quarter of the starting
    // volume.
    engine.StepFrames(100);
    const float halfway = audio->MusicAudioSource->Volume();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 0.5f);  // out-quad: most of the fade is done in the first half
    // 100 + 101 frames make 2.01 s, just past the end of the fade.
    engine.StepFrames(101);
    EXPECT_FLOAT_EQ(audio->MusicAudioSource->Volume(), 0.0f);
}

TEST_F(AudioControllerTest, DelayWaitsGameTime) {
    bool done = false;
    engine::Time::SetTimeScale(2.0);
    audio->StartRoutine(audio->Delay(0.25f, [&] { done = true; }));
    // At double speed a frame is 0.02 s of game time; the 13th reaches 0.26 s and passes the 0.25
    // s delay.
    engine.StepFrames(12);  // 0.24 s of game time
    EXPECT_FALSE(done);
    engine.StepFrames(1);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace quendle

/*
 * Runs sources against the recording backend and reads back what they handed it when they play,
 * fade, are disabled or are destroyed. The fixture installs a fresh backend and its own
 * TweenManager, so a fade moves when a test calls Update with explicit times. Played() gives the
 * history of started sounds, while Playing(id) gives the live state of one source's clip.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { _previous = TweenManager::SetCurrent(&_tweens); }
    void TearDown() override {
        TweenManager::SetCurrent(_previous);
        // Also returns the listener volume to 1, so a test that muted it does not affect the next
        // one. From here on _audio refers to a destroyed backend.
        AudioSystem::UseNull();
    }

    AudioSource& Source(const char* name) { return _world.CreateObject(name).AddComponent<AudioSource>(); }

    NullAudioBackend& _audio = AudioSystem::UseNull();
    World _world;
    TweenManager _tweens;
    TweenManager* _previous = nullptr;
};

TEST_F(AudioSourceTest, OneShotsMultiplyVolumesAndMutingSilencesEverything) {
    AudioSource& ui = Source("UIAudioSource");
    AudioSource& music = Source("MusicAudioSource");
    auto open = std::make_shared<AudioClip>("Open");
    music.SetClip(std::make_shared<AudioClip>("Theme", 60.0f));
    music.SetLoop(true);
    music.Play();
    ui.SetVolume(0.8f);
    ui.PlayOneShot(*open, 0.5f);
    AudioSystem::SetListenerVolume(0.0f);
    ui.PlayOneShot(*open);

    const auto& played = _audio.Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].source, "MusicAudioSource");
    EXPECT_TRUE(played[0].loop);
    // 0.8 (source) times 0.5 (one-shot) at listener volume 1 gives 0.4.
    EXPECT_FLOAT_EQ(played[1].Audible(), 0.4f);
    EXPECT_FLOAT_EQ(played[2].Audible(), 0.0f);
    EXPECT_FLOAT_EQ(_audio.ListenerVolume(), 0.0f);  // the music is silenced with it
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeFadeFollowsItsEaseAndReachesThePlayingClip) {
    AudioSource& music = Source("Music");
    music.SetClip(std::make_shared<AudioClip>("Theme", 60.0f));
    music.Play();
    music.FadeVolume(0.0f, 2.0f).SetEase(Ease::OutQuad);
    _tweens.Update(1.0f, 1.0f);
    // Halfway through, OutQuad has covered 1 - (1 - 0.5)^2 = 0.75 of the way from 1 to 0, which
    // leaves 0.25.
    EXPECT_FLOAT_EQ(music.Volume(), 0.25f);
    EXPECT_FLOAT_EQ(_audio.Playing(music.SourceId())->volume, 0.25f);
    _tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(_audio.Playing(music.SourceId())->volume, 0.0f);
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingAndStopsItsClip) {
    LogCapture capture;
    AudioSource& source = Source("Brick");
    source.SetClip(std::make_shared<AudioClip>("Loop", 1.0f));
    source.SetLoop(true);
    source.Play();
    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(AudioClip("Hit"));
    // The one record is the loop started by Play; the one-shot added none.
    EXPECT_EQ(_audio.Played().size(), 1u);
    EXPECT_TRUE(capture.Contains(LogType::Warning, "is disabled"));
}

TEST_F(AudioSourceTest, FadeOfADestroyedSourceEndsQuietly) {
    AudioSource& source = Source("Music");
    bool completed = false;
    source.FadeVolume(0.0f, 1.0f).OnComplete([&] { completed = true; });
    _tweens.Update(0.5f, 0.5f);
    _world.Destroy(source.GetGameObject());
    _world.ProcessDestroyed();
    // Takes the total to 1.5 s, past the fade's 1 s, so a tween still alive would complete here.
    _tweens.Update(1.0f, 1.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(_tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine

/*
 * Tests that the listener volume outlives a change of backend, and that the recording backend
 * keeps the history of sounds apart from the live state of each source. The first test goes
 * through the shared AudioSystem and so ends by installing a fresh null backend. The second drives
 * a NullAudioBackend of its own and leaves the shared state alone.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class RecordingBackend final : public AudioBackend {
public:
    void PlayOneShot(int, std::string_view, const AudioClip&, float, float) override {}
    void Play(int, std::string_view, const AudioClip&, float, float, bool) override {}
    void Stop(int) override {}
    bool IsPlaying(int) const override { return false; }
    void SetVolume(int, float) override {}
    void SetPitch(int, float) override {}
    void SetListenerVolume(float volume) override { listener = volume; }
    // Starts outside the clamped range 0..1, so reading 0 later proves that Use delivered the
    // volume.
    float listener = -1.0f;
};

TEST(AudioSystem, ListenerVolumeIsClampedAndReachesEveryBackendInstalled) {
    NullAudioBackend& null = AudioSystem::UseNull();
    AudioSystem::SetListenerVolume(0.0f);
    EXPECT_FLOAT_EQ(null.ListenerVolume(), 0.0f);
    AudioSystem::SetListenerVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioSystem::ListenerVolume(), 1.0f);

    AudioSystem::SetListenerVolume(0.0f);
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move, because Use takes over the pointer.
    RecordingBackend& recording = *backend;
    AudioSystem::Use(std::move(backend));
    EXPECT_FLOAT_EQ(recording.listener, 0.0f);  // a muted game stays muted on a new device
    EXPECT_EQ(&AudioSystem::Backend(), &recording);

    AudioSystem::UseNull();
    EXPECT_FLOAT_EQ(AudioSystem::ListenerVolume(), 1.0f);
}

TEST(NullAudioBackend, RecordsWhatPlayedWithTheListenerVolumeOfTheMoment) {
    NullAudioBackend backend;
    AudioClip open("Open");
    AudioClip music("Music", 30.0f);
    backend.PlayOneShot(1, "UI", open, 0.5f, 1.0f);
    backend.Play(2, "Music", music, 1.0f, 1.0f, true);
    backend.SetListenerVolume(0.0f);
    backend.PlayOneShot(1, "UI", open, 1.0f, 1.2f);

    ASSERT_EQ(backend.Played().size(), 3u);
    EXPECT_EQ(backend.Played()[0].clip, "Open");
    // The record keeps the listener volume of 1 it was made with, so muting afterwards does not
    // change its 0.5 * 1.
    EXPECT_FLOAT_EQ(backend.Played()[0].Audible(), 0.5f);
    EXPECT_TRUE(backend.Played()[1].loop);
    EXPECT_FALSE(backend.Played()[1].oneShot);
    EXPECT_FLOAT_EQ(backend.Played()[2].Audible(), 0.0f);
    EXPECT_FLOAT_EQ(backend.Played()[2].pitch, 1.2f);

    // Changes the live entry of source 2; its record in Played() keeps volume 1.
    backend.SetVolume(2, 0.25f);
    ASSERT_NE(backend.Playing(2), nullptr);
    EXPECT_FLOAT_EQ(backend.Playing(2)->volume, 0.25f);
    EXPECT_FALSE(backend.IsPlaying(1));  // one-shots are not the source's own clip
    backend.Stop(2);
    EXPECT_FALSE(backend.IsPlaying(2));
}

}  // namespace
}  // namespace engine

/*
 * Runs the SDL2_mixer backend on SDL's dummy driver, with small wave files written to a temporary
 * folder. Levels are read back through MixerLevel, which shows what the mixer holds and not just
 * what was requested. The fixture opens a device for each test and closes it afterwards. The last
 * test installs the device through AudioSystem instead and goes back to the null backend at the
 * end.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/log/LogCapture.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

// A mono 16-bit PCM file of the given length: one tone, enough for the mixer to decode.
std::filesystem::path WriteWave(const std::filesystem::path& path, float seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::vector<std::int16_t> data(samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // 25 samples up and 25 down make a period of 50, so 22050 / 50 gives a square wave of 441
        // Hz.
        data[i] = static_cast<std::int16_t>((i / 25) % 2 == 0 ? 8000 : -8000);
    }
    auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    // Two bytes for each 16-bit mono sample.
    const std::uint32_t bytes = samples * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36, plus the
    // sample data.
    u32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, rate);
    // Bytes per second: the rate times 2 bytes per frame. The next two fields are the frame size
    // in bytes and the bits per sample.
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, bytes);
    out.write(reinterpret_cast<const char*>(data.data()), bytes);
    // The stream is flushed and closed on leaving the function, so the file is complete before a
    // caller loads it.
    return path;
}

class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL's silent output device: the mixer runs for real on a machine without sound.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        _backend = SdlMixerAudioBackend::Open();
        ASSERT_NE(_backend, nullptr);
    }
    void TearDown() override { _backend.reset(); }

    TempFolder _folder{"audio"};
    std::unique_ptr<SdlMixerAudioBackend> _backend;
};

TEST_F(SdlMixerAudioBackendTest, PlaysLoopsStopsAndScalesByTheListener) {
    AudioClip music("Music", 1.0f, WriteWave(_folder / "music.wav", 1.0f));
    _backend->Play(7, "Music", music, 0.5f, 1.0f, true);
    EXPECT_TRUE(_backend->IsPlaying(7));
    // Half of the mixer's full level of 128.
    EXPECT_EQ(_backend->MixerLevel(7), 64);

    _backend->SetVolume(7, 1.0f);
    EXPECT_EQ(_backend->MixerLevel(7), 128);
    _backend->SetListenerVolume(0.0f);
    EXPECT_EQ(_backend->MixerLevel(7), 0);
    _backend->SetListenerVolume(1.0f);
    // The source's own volume of 1 survived the mute, so the full level comes back.
    EXPECT_EQ(_backend->MixerLevel(7), 128);

    // Uses the same cached chunk as source 7 but lands on another channel, since that one is busy.
    _backend->PlayOneShot(8, "UI", music, 1.0f, 1.0f);
    EXPECT_TRUE(_backend->IsPlaying(7));  // one-shots mix over the source's clip
    _backend->Stop(7);
    EXPECT_FALSE(_backend->IsPlaying(7));
    EXPECT_EQ(_backend->MixerLevel(7), -1);
}

TEST_F(SdlMixerAudioBackendTest, ClipWithoutALoadableFilePlaysSilenceAndIsReportedOnce) {
    LogCapture capture;
    AudioClip missing("Missing", 1.0f, _folder / "absent.wav");
    _backend->Play(1, "UI", missing, 1.0f, 1.0f, false);
    // Finds the null chunk cached by the Play above, so no second warning is logged.
    _backend->PlayOneShot(1, "UI", missing, 1.0f, 1.0f);
    EXPECT_FALSE(_backend->IsPlaying(1));
    EXPECT_EQ(capture.Count("\"Missing\" cannot be loaded"), 1);
}

TEST(AudioSystemDevice, UsesTheDeviceWhereOneOpensAndKeepsTheListenerVolume) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem::UseNull();
    // Set after UseNull, which would have put it back to 1, and before the device opens, so the
    // backend change has a muted volume to carry over.
    AudioSystem::SetListenerVolume(0.0f);
    ASSERT_TRUE(AudioSystem::UseDevice());
    EXPECT_NE(dynamic_cast<SdlMixerAudioBackend*>(&AudioSystem::Backend()), nullptr);
    EXPECT_FLOAT_EQ(AudioSystem::ListenerVolume(), 0.0f);
    AudioSystem::UseNull();
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&AudioSystem::Backend()), nullptr);
}

}  // namespace
}  // namespace engine

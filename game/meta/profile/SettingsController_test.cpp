#include "game/meta/profile/SettingsController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "game/core/AudioController.h"
#include "game/meta/profile/MetaFixture.h"

namespace quendle {
namespace {

using testing::MetaFixture;

// The sound switch is checked on what the player hears: the listener volume the audio controller
// sets, not only the stored flag.
class SettingsControllerTest : public MetaFixture {
protected:
    SettingsControllerTest() : backend(engine::AudioSystem::UseNull()) {
        BuildControllers();
        audio = &engine.GetWorld().CreateObject("Audio").AddComponent<AudioController>();
        locator->AudioController = audio;
    }

    // A settings component as the starter scene wakes it: its start loads and applies the settings.
    SettingsController& StartSettings() {
        auto& settings = engine.GetWorld().CreateObject("Settings").AddComponent<SettingsController>();
        engine.Step();
        return settings;
    }

    engine::NullAudioBackend& backend;
    AudioController* audio = nullptr;
};

TEST_F(SettingsControllerTest, TheStoredSwitchIsAppliedAtStartAndTwoTogglesLeaveTheSoundAsItWas) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool muted;
    };
    for (const Case& c : {Case{"nothing stored", std::nullopt, false},
                          Case{"stored muted", std::string(R"({"IsAudioMuted":true})"), true},
                          Case{"stored on", std::string(R"({"IsAudioMuted":false})"), false}}) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        if (c.stored) {
            store->SetString("settings", *c.stored);
            store->SetString("settings_hash", "null");
        }
        const float heard = c.muted ? 0.0f : 1.0f;
        // The opposite beforehand, so only the start can have set it.
        engine::AudioSystem::SetListenerVolume(1.0f - heard);
        SettingsController& settings = StartSettings();
        EXPECT_FLOAT_EQ(engine::AudioSystem::ListenerVolume(), heard);

        settings.MuteAudio();
        EXPECT_EQ(settings.IsAudioMuted(), !c.muted);
        EXPECT_FLOAT_EQ(engine::AudioSystem::ListenerVolume(), 1.0f - heard);
        settings.MuteAudio();
        EXPECT_EQ(settings.IsAudioMuted(), c.muted);
        EXPECT_FLOAT_EQ(engine::AudioSystem::ListenerVolume(), heard);
        EXPECT_FLOAT_EQ(backend.ListenerVolume(), heard);
        EXPECT_EQ(store->GetString("settings"),
                  c.muted ? R"({"IsAudioMuted":true})" : R"({"IsAudioMuted":false})");
    }
}

}  // namespace
}  // namespace quendle

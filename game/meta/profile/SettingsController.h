#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/records/GameSettings.h"

namespace quendle {

class AudioController;

// The sound switch: loaded and applied when the component starts, stored under "settings" with
// "settings_hash" = "null" marking the plain form (a value without it is the older encrypted form).
class SettingsController final : public engine::Component {
public:
    static constexpr std::string_view SettingsKey = "settings";
    static constexpr std::string_view SettingsHashKey = "settings_hash";
    static constexpr std::string_view PlainFormMark = "null";

    void Start() override;

    void GetSettingsFromLocalData();
    void SaveSettings(bool forceSave);
    void InitSettings();
    bool IsAudioMuted() const { return _settings.IsAudioMuted; }
    // Toggles the sound (on when it is off), applies it and saves without forcing.
    void MuteAudio();

private:
    GameSettings _settings;
    engine::ObjectRef<AudioController> _audioController;
};

}  // namespace quendle

/*
 * Loads the settings from the preferences store, applies the mute flag to the audio controller and
 * writes the settings back when the flag is toggled. Two stored forms are read: encrypted text,
 * and plain JSON marked by a second key. Saving writes only the plain form, so encrypted settings
 * turn plain at the first save.
 */
#include "game/meta/profile/SettingsController.h"

#include <string>

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/EncryptionHelper.h"
#include "game/meta/profile/GameBackendSettings.h"

namespace quendle {

void SettingsController::Start() {
    // Without a ControllerManager the audio reference is not set here; settings still load and
    // save, and InitSettings checks the reference before using it.
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _audioController = locator->AudioController;
    }
    GetSettingsFromLocalData();
    InitSettings();
}

void SettingsController::GetSettingsFromLocalData() {
    // Defaults go in first, so each early return and each failed read below leaves them in place.
    _settings = GameSettings{};
    engine::Preferences& preferences = engine::Preferences::Current();
    if (!preferences.HasKey(SettingsKey)) {
        return;
    }
    std::string text = preferences.GetString(SettingsKey);
    // Only the presence of this key counts, not its value: without it the text is taken as
    // encrypted.
    if (!preferences.HasKey(SettingsHashKey)) {
        const GameBackendSettings& backend = GameBackendSettings::Current();
        auto plain = EncryptionHelper::Decrypt(text, backend.savePassword, backend.saveSalt);
        if (!plain) {
            engine::Log::Warning(
                "SettingsController: the stored settings cannot be decrypted, defaults used: " +
                plain.Message());
            return;
        }
        text = std::move(plain).Value();
    }
    if (auto parsed = engine::RecordJson::FromText<GameSettings>(text)) {
        _settings = *parsed;
    } else {
        engine::Log::Warning("SettingsController: the stored settings are unreadable, defaults used: " +
                             parsed.Error());
    }
}

void SettingsController::SaveSettings(bool forceSave) {
    engine::Preferences& preferences = engine::Preferences::Current();
    preferences.SetString(SettingsKey, engine::RecordJson::ToText(_settings));
    // Without this mark the next load would try to decrypt the plain JSON written above.
    preferences.SetString(SettingsHashKey, PlainFormMark);
    if (forceSave) {
        preferences.Save();
    }
}

void SettingsController::InitSettings() {
    if (AudioController* audio = _audioController.Get()) {
        audio->MuteAudio(_settings.IsAudioMuted);
    }
}

void SettingsController::MuteAudio() {
    _settings.IsAudioMuted = !_settings.IsAudioMuted;
    InitSettings();
    SaveSettings(false);
}

}  // namespace quendle

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/time/DeviceClock.h"
#include "game/meta/profile/SettingsController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/User.h"
#include "tests/fuzz/ScratchFolder.h"

namespace fuzz {

// The profile's storage as a run of the game has it: a headless engine at a fixed instant, the
// preferences store, a data folder for the mirror file, the backend settings with the profile
// salt and the older form's password, and the controllers that load what is stored.
class ProfileRun final {
public:
    static constexpr const char* SavePassword = "tstSavePwd";
    static constexpr const char* SaveSalt = "tstSaveSalt13";

    // The process's run, made on first use.
    static ProfileRun& Get();

    engine::Preferences& Store() { return _store; }
    quendle::UserController& User() { return *_user; }
    quendle::SettingsController& Settings() { return *_settings; }

    // Empties the store and removes the mirror file.
    void Clear();
    void WriteMirror(std::string_view text);

    // Loads as the game starts: exactly one OnUserDataLoaded, and nothing stored changes.
    void LoadAndCheck();
    // The loaded profile must be one of these records, as read from what was stored, or a new
    // profile. Records are compared by their stored text: the text is the record.
    void CheckLoadedIsOneOf(const std::vector<quendle::User>& candidates);
    // A forced save stores the profile so that the next load gives the very same record.
    void CheckSaveLoadsBack();

    // The record a stored text stands for, if it reads as one.
    static std::optional<quendle::User> Read(std::string_view text);
    // The record a text of the older stored form stands for, if it decrypts and reads as one.
    static std::optional<quendle::User> ReadOlder(std::string_view text);

private:
    ProfileRun();

    engine::ManualDeviceClock _clock;
    engine::ScopedDeviceClock _scopedClock{_clock};
    ScratchFolder _folder{"profile"};
    engine::Preferences _store;
    engine::Engine _engine;
    quendle::UserController* _user = nullptr;
    quendle::SettingsController* _settings = nullptr;
};

}  // namespace fuzz

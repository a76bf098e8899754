/*
 * Puts one long-lived profile environment behind a fuzz target and checks what the user controller
 * makes of the stored data. The process-wide hooks (data folder, current preferences, backend
 * settings) are set before the controllers exist, so everything they load or save goes to this
 * run. A target fills the store or the mirror file, calls LoadAndCheck, then compares the result
 * with the records it got from Read or ReadOlder.
 */
#include "tests/fuzz/ProfileRun.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "game/meta/profile/EncryptionHelper.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "tests/fuzz/FuzzCheck.h"

namespace fuzz {

using quendle::UserController;

ProfileRun& ProfileRun::Get() {
    // Never deleted, so the store registered as the current preferences stays valid until the
    // process ends.
    static ProfileRun* run = new ProfileRun;
    return *run;
}

ProfileRun::ProfileRun() : _clock(engine::UnixMilliseconds{1798327800000}) {
    engine::Log::SetStderrEnabled(false);
    engine::Files::SetDataFolder(_folder.Path());
    engine::Preferences::SetCurrent(&_store);
    quendle::GameBackendSettings settings;
    settings.requestHashPrefix = "tstPrefixQ";
    settings.profileHashSalt = "tstprofil";
    settings.savePassword = SavePassword;
    settings.saveSalt = SaveSalt;
    quendle::GameBackendSettings::SetCurrent(settings);
    engine::GameObject& object = _engine.GetWorld().CreateObject("Controllers");
    _user = &object.AddComponent<UserController>();
    _settings = &object.AddComponent<quendle::SettingsController>();
}

void ProfileRun::Clear() {
    _store.DeleteAll();
    engine::Files::Delete(_user->GetCurrentUserPath());
}

void ProfileRun::WriteMirror(std::string_view text) {
    FUZZ_CHECK(engine::Files::WriteAllText(_user->GetCurrentUserPath(), text),
               "the mirror file cannot be written");
}

void ProfileRun::LoadAndCheck() {
    // A full copy of the store, taken before the load, is what the last check compares with.
    const engine::JsonValue stored = _store.ToJson();
    int loaded = 0;
    auto token = _user->OnUserDataLoaded.Add([&loaded] { ++loaded; });
    _user->GetUserFromLocalData();
    // The handler refers to the local counter, so it must be gone before this method returns.
    _user->OnUserDataLoaded.Remove(token);
    FUZZ_CHECK(loaded == 1, "OnUserDataLoaded was raised " + std::to_string(loaded) + " times");
    FUZZ_CHECK(_store.ToJson() == stored, "loading changed the stored preferences");
}

void ProfileRun::CheckLoadedIsOneOf(const std::vector<quendle::User>& candidates) {
    FUZZ_CHECK(_user->CurrentUser().Password.empty(), "the loaded profile keeps the backend's password");
    const std::string loaded = engine::RecordJson::ToText(_user->CurrentUser());
    std::vector<quendle::User> allowed = candidates;
    // A new profile is accepted for every input, even when a candidate was readable.
    allowed.emplace_back(UserController::ApplicationVersion());
    for (quendle::User candidate : allowed) {
        // The loaded record has an empty password, so the candidate's is taken out before the
        // texts are compared, then matched against the one the controller holds. A candidate
        // without a password skips that second test.
        const std::string password = std::exchange(candidate.Password, std::string());
        if (engine::RecordJson::ToText(candidate) == loaded) {
            FUZZ_CHECK(password.empty() || _user->GetUserPassword() == password,
                       "the stored password is not held in memory");
            return;
        }
    }
    FUZZ_CHECK(false, "the loaded profile is none of the stored ones: " + loaded);
}

void ProfileRun::CheckSaveLoadsBack() {
    // Copied, because the load below replaces the controller's current user.
    const quendle::User before = _user->CurrentUser();
    _user->SaveCurrentUser(true);
    const std::string text = _store.GetString(UserController::CurrentUserKey);
    FUZZ_CHECK(_store.GetString(UserController::CurrentUserHashKey) == UserController::ProfileHash(text),
               "the saved profile's hash does not match its text");
    _user->GetUserFromLocalData();
    const std::string loaded = engine::RecordJson::ToText(_user->CurrentUser());
    FUZZ_CHECK(loaded == engine::RecordJson::ToText(before),
               "the saved profile " + text + " loads as " + loaded);
}

std::optional<quendle::User> ProfileRun::Read(std::string_view text) {
    auto parsed = engine::RecordJson::FromText<quendle::User>(text);
    if (!parsed) {
        return std::nullopt;
    }
    return std::move(*parsed);
}

std::optional<quendle::User> ProfileRun::ReadOlder(std::string_view text) {
    auto plain = quendle::EncryptionHelper::Decrypt(text, SavePassword, SaveSalt);
    // A text that fails to decrypt gives no record; one that decrypts must still parse in Read.
    return plain ? Read(plain.Value()) : std::nullopt;
}

}  // namespace fuzz

/*
 * Keeps the profile in two copies, the preferences with a hash and a mirror file without one, and
 * picks the copy to trust at load. A save builds the numbered text and updates the preferences on
 * the caller's thread, then hands the disk work to the writer, whose thread runs WriteSave.
 * Loading raises the save counter to the number it found, so it belongs before the first save.
 * Methods that read, replace or delete the mirror flush first, so that they never cross a write
 * still under way.
 */
#include "game/meta/profile/ProfileStorage.h"

#include <algorithm>
#include <utility>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/meta/profile/EncryptionHelper.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/meta/profile/HashStringHelper.h"

namespace quendle {

// Keeps a reference, not a copy, so the profile must outlive this object.
ProfileStorage::ProfileStorage(const User& profile)
    : _profile(profile), _logger(velto::VeltoLogLevels::Log, "UserController") {}

ProfileStorage::~ProfileStorage() = default;

// With another salt no stored hash matches any more, and the load falls back to the mirror, which
// carries none.
std::string ProfileStorage::ProfileHash(std::string_view json) {
    return HashStringHelper::GetSha256Hash(json, GameBackendSettings::Current().profileHashSalt);
}

std::string ProfileStorage::StoredText(const User& user, std::int64_t saveSequence) {
    // The profile's own members, then the save's number: readers that do not know it skip it.
    std::string text = engine::RecordJson::ToText(user);
    // Reopens the object by dropping its closing brace: {"Level":7} with number 3 becomes
    // {"Level":7,"SaveSequence":3}. The leading comma relies on the profile having at least one
    // member.
    text.pop_back();
    text += ",\"" + std::string(SaveSequenceMember) + "\":" + std::to_string(saveSequence) + "}";
    return text;
}

std::string ProfileStorage::SavedProgress(const User& user, std::int64_t saveSequence,
                                          std::string_view digest) {
    return "save=" + std::to_string(saveSequence) + " level=" + std::to_string(user.Level) +
           " gold=" + std::to_string(user.Gold) +
           " fullLifeTimestamp=" + std::to_string(user.FullLifeTimestamp) +
           " infiniteLifeTimestamp=" + std::to_string(user.InfiniteLifeTimestamp) +
           " digest=" + std::string(digest);
}

// Logs nothing itself, as its two callers treat a failure differently: one only warns, the other
// also deletes the file.
engine::Result<ProfileStorage::StoredCopy> ProfileStorage::ParseStoredText(std::string_view text) {
    auto value = engine::Json::Parse(text);
    if (!value) {
        return engine::Result<StoredCopy>::Failure(value.Error());
    }
    auto user = engine::RecordJson::FromValue<User>(*value);
    if (!user) {
        return engine::Result<StoredCopy>::Failure(user.Error());
    }
    // A copy written before saves were numbered counts as the oldest.
    return engine::Result<StoredCopy>::Success(
        {std::move(*user), engine::Json::Get<std::int64_t>(*value, SaveSequenceMember, 0)});
}

std::optional<ProfileStorage::StoredCopy> ProfileStorage::ReadStoredText(std::string_view text,
                                                                         std::string_view source) {
    auto parsed = ParseStoredText(text);
    if (!parsed) {
        _logger.Log(velto::VeltoLogLevels::Warning,
                    std::string(source) + " is unreadable: " + parsed.Error());
        engine::Log::Warning("UserController: the stored profile in " + std::string(source) +
                             " is unreadable");
        return std::nullopt;
    }
    return std::move(*parsed);
}

User ProfileStorage::Load(const std::string& applicationVersion) {
    engine::Preferences& preferences = engine::Preferences::Current();
    std::optional<StoredCopy> loaded;
    bool mirrorTried = false;
    if (preferences.HasKey(CurrentUserKey)) {
        engine::Log::Info("Getting CurrentUser from local data.");
        const std::string text = preferences.GetString(CurrentUserKey);
        // A text without a hash is taken for the older encrypted form. The mirror goes before it,
        // and decryption is tried only if the mirror yields nothing.
        if (!preferences.HasKey(CurrentUserHashKey)) {
            loaded = ReadMirror();
            mirrorTried = true;
            if (!loaded) {
                const GameBackendSettings& settings = GameBackendSettings::Current();
                auto plain = EncryptionHelper::Decrypt(text, settings.savePassword, settings.saveSalt);
                if (plain) {
                    loaded = ReadStoredText(plain.Value(), "the older stored form");
                } else {
                    engine::Log::Warning("UserController: the older stored profile cannot be decrypted: " +
                                         plain.Message());
                }
            }
        } else if (ProfileHash(text) == preferences.GetString(CurrentUserHashKey)) {
            loaded = ReadStoredText(text, "the preferences");
            // The store reaches its file only when flushed, the mirror at every save: after a
            // crash the mirror may hold later saves, and then it is the copy to take.
            if (loaded && engine::Files::Exists(MirrorPath())) {
                std::optional<StoredCopy> mirror = ReadMirror();
                // With 3 in the preferences, a mirror numbered 4 wins; one numbered 3, or an
                // unnumbered one counting as 0, does not.
                if (mirror && mirror->saveSequence > loaded->saveSequence) {
                    loaded = std::move(mirror);
                }
            }
        }
    }
    // Reached with nothing loaded when the key is absent, the hash is wrong or the hashed text
    // cannot be parsed. The flag spares a second try at a mirror that already failed.
    if (!loaded && !mirrorTried) {
        loaded = ReadMirror();
    }
    if (!loaded) {
        engine::Log::Info("There is no user in local data.");
        loaded = StoredCopy{User(applicationVersion), 0};
    }
    // The counter never goes down: at 5, loading a copy numbered 3 still makes the next save 6. A
    // lower number could lose to an older copy at the next load.
    _saveSequence = std::max(_saveSequence, loaded->saveSequence);
    return std::move(loaded->user);
}

// A nested call just runs its changes and leaves the save to the outermost one. If no change asks
// for a save, none is made.
void ProfileStorage::InOneSave(const std::function<void()>& changes) {
    if (_holdSaves) {
        changes();
        return;
    }
    _holdSaves = true;
    changes();
    // Released before saving, or Save would only note the request again. The exchange empties the
    // held value for the next group.
    _holdSaves = false;
    if (_heldSave) {
        Save(*std::exchange(_heldSave, std::nullopt));
    }
}

void ProfileStorage::Save(bool forceSave) {
    if (_holdSaves) {
        // One forced request makes the whole group forced, whatever the order: plain then forced
        // and forced then plain both give true.
        _heldSave = _heldSave.value_or(false) || forceSave;
        return;
    }
    const std::string json = StoredText(_profile, ++_saveSequence);
    // A line before and after each save says what it keeps, so that a crash test can tell what
    // a save promised and whether a kill landed inside one.
    const std::string digest = ProfileHash(json);
    const std::string progress = SavedProgress(_profile, _saveSequence, digest);
    engine::Log::Info("UserController: saving the profile: " + progress);
    engine::Preferences& preferences = engine::Preferences::Current();
    // Together: the writer thread's save must never find a text beside another save's hash.
    preferences.SetStrings({{CurrentUserKey, json}, {CurrentUserHashKey, digest}});
    if (!_writer) {
        _writer =
            std::make_unique<ProfileWriter>([this](const ProfileWriter::Save& save) { WriteSave(save); });
    }
    // The text, progress line and path are made here, so the writer's thread never reads the
    // profile while the game changes it. The store goes by address and must live until the write
    // is done.
    _writer->Hand({_saveSequence, json, progress, forceSave, MirrorPath(), &preferences});
}

void ProfileStorage::WriteSave(const ProfileWriter::Save& save) const {
    const bool stored = save.forced && save.preferences->Save();
    // The mirror is written first in the condition so that it is written every time; with the
    // operands swapped, a stored forced save would skip it. Either copy reaching the disk counts
    // as saved.
    if (WriteMirror(save.mirror, save.text) || stored) {
        engine::Log::Info("UserController: the profile is saved: " + save.progress);
    }
}

void ProfileStorage::Flush() {
    if (_writer) {
        _writer->Flush();
    }
}

// Drops the copy's number and leaves the save counter as it was.
std::optional<User> ProfileStorage::LoadMirror() {
    std::optional<StoredCopy> mirror = ReadMirror();
    return mirror ? std::optional<User>(std::move(mirror->user)) : std::nullopt;
}

std::optional<ProfileStorage::StoredCopy> ProfileStorage::ReadMirror() {
    Flush();
    const std::filesystem::path path = MirrorPath();
    if (!engine::Files::Exists(path)) {
        _logger.Log(velto::VeltoLogLevels::Warning, "There is no progress data in local!");
        return std::nullopt;
    }
    auto text = engine::Files::ReadAllText(path);
    std::string error = text ? std::string() : text.Error();
    if (text) {
        auto parsed = ParseStoredText(*text);
        if (parsed) {
            return std::move(*parsed);
        }
        error = parsed.Error();
    }
    // Whether reading or parsing failed, the file is removed, so a later load finds no mirror
    // instead of failing on it again.
    engine::Files::Delete(path);
    _logger.Log(velto::VeltoLogLevels::Warning, "Load progress data from local error -> " + error);
    return std::nullopt;
}

void ProfileStorage::WriteMirrorOf(const User& user) {
    // After the writer's saves, which would otherwise overwrite this one.
    Flush();
    // The number is not raised, so this copy ties with the latest save: after save 5 both say 5,
    // and a load prefers preferences with a matching hash.
    WriteMirror(MirrorPath(), StoredText(user, _saveSequence));
}

bool ProfileStorage::WriteMirror(const std::filesystem::path& path, std::string_view text) const {
    // Written whole through a temporary file and owner-only: a crash never leaves half a profile.
    const auto status = engine::Files::WriteAllText(path, text, engine::FileAccess::OwnerOnly);
    if (!status) {
        _logger.Log(velto::VeltoLogLevels::Warning, "Save current user local error -> " + status.Error());
        return false;
    }
    return true;
}

void ProfileStorage::DeleteMirror() {
    // A save still waiting at the writer would otherwise bring the file back after the deletion.
    Flush();
    const auto status = engine::Files::Delete(MirrorPath());
    if (!status) {
        _logger.Log(velto::VeltoLogLevels::Warning,
                    "Delete current user from local error -> " + status.Error());
    }
}

std::filesystem::path ProfileStorage::MirrorPath() {
    return engine::Files::DataFolder() / CurrentUserFileName;
}

// Does not flush, so a first save just handed to the writer may not show yet.
bool ProfileStorage::MirrorExists() {
    return engine::Files::Exists(MirrorPath());
}

}  // namespace quendle

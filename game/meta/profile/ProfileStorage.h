#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/result/Result.h"
#include "game/meta/profile/ProfileWriter.h"
#include "game/records/User.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

// Where the profile lives between runs: preferences "current_user" (the profile's JSON) with
// "current_user_hash" (its digest with the profile salt), mirrored in the file "current_user" of
// the data folder (written whole, owner-only).
//
// Every save is numbered: the stored text ends with the member "SaveSequence". The mirror is
// written at every save, the store's file only when it is flushed, so after a crash the two may
// differ; the load takes the copy with the higher number, the preferences' on a tie. A save
// updates the preferences at once and leaves the disk to a writer thread (ProfileWriter): saves
// made before it got to them are written as the latest one; flushing waits for it.
class ProfileStorage final {
public:
    static constexpr std::string_view CurrentUserKey = "current_user";
    static constexpr std::string_view CurrentUserHashKey = "current_user_hash";
    static constexpr std::string_view CurrentUserFileName = "current_user";
    static constexpr std::string_view SaveSequenceMember = "SaveSequence";

    // Saves what the profile holds at the time of each save.
    explicit ProfileStorage(const User& profile);
    ~ProfileStorage();
    ProfileStorage(const ProfileStorage&) = delete;
    ProfileStorage& operator=(const ProfileStorage&) = delete;

    // The stored profile, or a new one of the application's version when none can be read.
    User Load(const std::string& applicationVersion);
    void Save(bool forceSave);
    // Waits until every save made so far is on disk.
    void Flush();
    // The saves the changes make become one, forced when any of them is.
    void InOneSave(const std::function<void()>& changes);
    std::optional<User> LoadMirror();
    // Writes the mirror file with the number of the latest save.
    void WriteMirrorOf(const User& user);
    void DeleteMirror();
    static std::filesystem::path MirrorPath();
    static bool MirrorExists();
    // The number of the latest save, read or written.
    std::int64_t SaveSequence() const { return _saveSequence; }

    // The profile's digest: the request prefix, the profile salt and the JSON text.
    static std::string ProfileHash(std::string_view json);
    // The text a save stores: the profile's JSON followed by the save's number.
    static std::string StoredText(const User& user, std::int64_t saveSequence);
    // What the save lines name: "save=N level=L gold=G fullLifeTimestamp=F infiniteLifeTimestamp=I
    // digest=D", D the stored text's digest (the whole profile, none of its values in the clear).
    static std::string SavedProgress(const User& user, std::int64_t saveSequence, std::string_view digest);

private:
    // A stored profile and the number of the save that wrote it (0 before saves were numbered).
    struct StoredCopy {
        User user;
        std::int64_t saveSequence = 0;
    };

    static engine::Result<StoredCopy> ParseStoredText(std::string_view text);
    std::optional<StoredCopy> ReadStoredText(std::string_view text, std::string_view source);
    std::optional<StoredCopy> ReadMirror();
    // False (after logging why) when the file could not be written.
    bool WriteMirror(const std::filesystem::path& path, std::string_view text) const;
    // A save's disk work, on the writer's thread: the store's file when forced, then the mirror.
    void WriteSave(const ProfileWriter::Save& save) const;

    const User& _profile;
    std::int64_t _saveSequence = 0;
    // While set, saves are gathered into one; the held value says whether it must be forced.
    bool _holdSaves = false;
    std::optional<bool> _heldSave;
    velto::VeltoLogController _logger;
    // Last, so that it has written every save and stopped before the members it reads go.
    std::unique_ptr<ProfileWriter> _writer;
};

}  // namespace quendle

#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/JsonValue.h"
#include "engine/prefs/PreferenceValue.h"
#include "engine/prefs/PreferencesDatabase.h"

namespace engine {

// The key-value preferences store. Reads and writes go to an in-memory copy; Save writes every
// change since the last save to the database file in one transaction. The engine saves the
// current store after every scene load (the old scene's objects destroyed, the new ones awake),
// when the application is paused, and at shutdown both before and after every object is
// destroyed; nothing is written when the store is destroyed.
class Preferences final {
public:
    // The store's file name in the data folder.
    static constexpr const char* kFileName = "preferences.db";

    // A store kept in memory only.
    Preferences();
    // A store backed by the SQLite file at databasePath (created when missing).
    explicit Preferences(std::filesystem::path databasePath);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const;
    // A key stored with another kind reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    // An empty text is a stored value like any other.
    void SetString(std::string_view key, std::string_view value);
    // Sets the texts at once: a save or a read on another thread finds all of them or none.
    void SetStrings(std::initializer_list<std::pair<std::string_view, std::string_view>> values);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // How many times DeleteAll has run on this store, so holders of values read from it can tell
    // that they are gone.
    std::uint64_t Resets() const;

    // Returns false, after logging why, when the changes could not be written; they stay pending
    // and the next Save tries again. A memory-only store always succeeds.
    bool Save();

    // Every preference as one JSON object in key order: ints and floats as numbers, texts as strings.
    JsonValue ToJson() const;

    // False when the file could not be opened and the store runs from memory.
    bool IsPersistent() const;

    // The store the running game uses; a memory-only one until the engine installs its own.
    static Preferences& Current();
    static void SetCurrent(Preferences* preferences);
    // Saves the installed store; with none installed there is nothing to keep (true, no warning).
    static bool SaveCurrent();

private:
    void Set(std::string_view key, PreferenceValue value);

    mutable std::mutex _mutex;
    // Held by Save for the whole write; _mutex only while values are taken or given back.
    std::mutex _writeMutex;
    std::unique_ptr<PreferencesDatabase> _database;
    bool _persistent = false;
    PreferenceMap _values;
    PreferencesDatabase::Changes _changes;
    bool _cleared = false;
    std::uint64_t _resets = 0;
};

}  // namespace engine

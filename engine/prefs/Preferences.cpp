/*
 * Keeps typed preferences in memory and saves them to an optional database. Reads are answered
 * from _values; edits change it and are noted in _changes, which Save takes as one batch together
 * with a flag for a full clear. _mutex guards this state and is held briefly, while _writeMutex
 * lets one save run at a time and is taken first. Code without a store of its own goes through
 * Current, which falls back to a store in memory.
 */
#include "engine/prefs/Preferences.h"

#include <charconv>
#include <utility>

#include "engine/ambient/Ambient.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constinit Ambient<Preferences*> currentPreferences;

// The float's shortest text read as a double, so that a dump shows 0.1 for 0.1f.
double ShortestAsDouble(float value) {
    // Widening 0.1f directly gives 0.10000000149, whereas its shortest text is 0.1, which reads
    // back as the double nearest to 0.1.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double result = 0;
    std::from_chars(buffer, end, result);
    return result;
}

}  // namespace

Preferences::Preferences() = default;

Preferences::Preferences(std::filesystem::path databasePath)
    : _database(std::make_unique<PreferencesDatabase>(std::move(databasePath))) {
    // The result decides later whether Save writes or reports failure; reading and setting work
    // either way.
    _persistent = _database->Open(_values);
}

Preferences::~Preferences() {
    // Keeps Current from handing out this store after its end.
    currentPreferences.Replace(this, nullptr);
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return _values.find(key) != _values.end();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    // Types are not converted: get_if yields null for a key stored as a float or a text, and the
    // caller gets the fallback just as for a missing key. The other getters work the same way.
    const int* value = it == _values.end() ? nullptr : std::get_if<int>(&it->second);
    return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    const float* value = it == _values.end() ? nullptr : std::get_if<float>(&it->second);
    return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    const std::string* value = it == _values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::SetStrings(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    // One lock for the whole batch, so a Save on another thread takes all of the pairs or none.
    std::lock_guard lock(_mutex);
    for (const auto& [key, value] : values) {
        _values.insert_or_assign(std::string(key), std::string(value));
        _changes.insert_or_assign(std::string(key), std::string(value));
    }
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    std::lock_guard lock(_mutex);
    // The value is copied here and moved on the next line; both maps change under one lock, so a
    // save never sees an edit in only one of them.
    _values.insert_or_assign(std::string(key), value);
    _changes.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    if (auto it = _values.find(key); it != _values.end()) {
        _values.erase(it);
        // An empty optional marks the key as deleted for the next write. Deleting an absent key
        // records nothing and so causes no write.
        _changes.insert_or_assign(std::string(key), std::nullopt);
    }
}

void Preferences::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
    // Edits from before the clear are pointless now. Those made afterwards collect anew and are
    // saved together with the clear flag.
    _changes.clear();
    _cleared = true;
    ++_resets;
}

std::uint64_t Preferences::Resets() const {
    std::lock_guard lock(_mutex);
    return _resets;
}

bool Preferences::Save() {
    // One write at a time; the values stay free to read and change while it runs, so a writer
    // thread's save never holds up the main thread's reads.
    std::lock_guard writing(_writeMutex);
    bool cleared = false;
    PreferencesDatabase::Changes changes;
    {
        std::lock_guard lock(_mutex);
        // A store without a database has nothing to write, which counts as success; one whose
        // database did not open reports failure.
        if (_database == nullptr) {
            return true;
        }
        if (!_persistent) {
            return false;
        }
        if (!_cleared && _changes.empty()) {
            return true;
        }
        // Taking the batch leaves both members empty, so edits made during the write gather for
        // the next Save.
        cleared = std::exchange(_cleared, false);
        changes = std::exchange(_changes, {});
    }
    // The callback supplies a full copy of the values and locks _mutex itself, so the block above
    // must have released that lock before this call.
    const bool written = _database->Write(cleared, changes, [this] {
        std::lock_guard lock(_mutex);
        return _values;
    });
    if (!written) {
        std::lock_guard lock(_mutex);
        // Pending again for the next Save, under what changed meanwhile; a clear made meanwhile
        // supersedes them.
        if (!_cleared) {
            // merge leaves keys that are already present alone: if the failed batch holds volume 3
            // and 5 was set meanwhile, 5 stays.
            _changes.merge(changes);
            _cleared = cleared;
        }
    }
    return written;
}

JsonValue Preferences::ToJson() const {
    std::lock_guard lock(_mutex);
    JsonValue dump = JsonValue::object();
    for (const auto& [key, value] : _values) {
        if (const int* number = std::get_if<int>(&value)) {
            dump[key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            dump[key] = ShortestAsDouble(*real);
        } else {
            dump[key] = std::get<std::string>(value);
        }
    }
    return dump;
}

bool Preferences::IsPersistent() const {
    std::lock_guard lock(_mutex);
    return _persistent;
}

Preferences& Preferences::Current() {
    if (Preferences* installed = currentPreferences.Get()) {
        return *installed;
    }
    static Preferences memoryOnly;
    static std::once_flag warned;
    // Warns once per process, however often and from however many threads the fallback is used.
    std::call_once(warned, [] {
        Log::Warning("No preferences store is installed; preferences are kept in memory only");
    });
    return memoryOnly;
}

void Preferences::SetCurrent(Preferences* preferences) {
    currentPreferences.Set(preferences);
}

// Asks for the installed store directly instead of through Current, so having none brings no
// warning and counts as success.
bool Preferences::SaveCurrent() {
    Preferences* installed = currentPreferences.Get();
    return installed == nullptr || installed->Save();
}

}  // namespace engine

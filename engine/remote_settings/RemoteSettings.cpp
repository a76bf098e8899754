/*
 * Keeps one JSON object of settings behind a mutex and replaces it whole. File and text input is
 * parsed first and then handed to Update, so a failed read, parse or type check returns before the
 * stored object is touched. The typed getters go through Read, which looks up the key under the
 * same lock.
 */
#include "engine/remote_settings/RemoteSettings.h"

#include "engine/ambient/Ambient.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

Status Rejected(std::string reason) {
    Log::Warning("Remote settings not updated: " + reason);
    return Status::Failure(std::move(reason));
}

}  // namespace

Status RemoteSettings::LoadFile(const std::filesystem::path& path) {
    auto text = Files::ReadAllText(path);
    if (!text) {
        return Rejected(text.Error());
    }
    auto parsed = Json::Parse(*text);
    if (!parsed) {
        return Rejected(path.string() + ": " + parsed.Error());
    }
    return Update(*parsed);
}

Status RemoteSettings::LoadText(std::string_view text) {
    auto parsed = Json::Parse(text);
    if (!parsed) {
        return Rejected(parsed.Error());
    }
    return Update(*parsed);
}

Status RemoteSettings::Update(const JsonValue& settings) {
    // Valid JSON such as [1] or 5 parses but is not an object, so it is refused here.
    if (!settings.is_object()) {
        return Rejected(std::string("expected an object, found ") + settings.type_name());
    }
    {
        std::lock_guard lock(_mutex);
        _settings = settings;
    }
    // Raised after the block above has released the lock. The mutex is not recursive, so a handler
    // that reads a setting would otherwise block on its own thread.
    Updated.Invoke();
    return Status::Success();
}

template <class T>
T RemoteSettings::Read(std::string_view key, T fallback) const {
    // The value is returned by value, so the caller's result does not depend on _settings once the
    // lock is gone.
    std::lock_guard lock(_mutex);
    return Json::Get<T>(_settings, key, std::move(fallback));
}

bool RemoteSettings::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return _settings.find(key) != _settings.end();
}

int RemoteSettings::GetInt(std::string_view key, int fallback) const {
    return Read(key, fallback);
}
float RemoteSettings::GetFloat(std::string_view key, float fallback) const {
    return Read(key, fallback);
}
std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) const {
    // The fallback is turned into a std::string so that T is deduced as an owning type, not a
    // view.
    return Read(key, std::string(fallback));
}
bool RemoteSettings::GetBool(std::string_view key, bool fallback) const {
    return Read(key, fallback);
}

std::int64_t RemoteSettings::GetLong(std::string_view key, std::int64_t fallback) const {
    return Read(key, fallback);
}

std::vector<std::string> RemoteSettings::Keys() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> keys;
    // Copies the names, so the list stays valid when a later update replaces the object.
    for (const auto& [key, value] : _settings.items()) {
        keys.push_back(key);
    }
    return keys;
}

RemoteSettings& RemoteSettings::Current() {
    static RemoteSettings settings;
    return settings;
}

namespace {

// Clears the settings through LoadText, so Updated is raised as for any other update.
const AmbientReset remoteSettingsReset{[] { (void)RemoteSettings::Current().LoadText("{}"); }};

}  // namespace

}  // namespace engine

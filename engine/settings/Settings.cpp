/*
 * Holds the state behind the templates in Settings.h: one mutex, the run's settings file and a
 * list of functions that empty the record slots. A slot adds its function on first use, and
 * changing the file calls them all, so the next Current reads its record afresh. The other
 * functions supply sources and error texts to Read and Overwrite.
 */
#include "engine/settings/Settings.h"

#include <cstdlib>

#include "engine/ambient/Ambient.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct SettingsState {
    std::mutex mutex;
    SettingsFile file;
    std::vector<void (*)()> forgets;
};

// A function-local static is built on first call, so static initialisers in other files can use it
// in any order.
SettingsState& State() {
    static SettingsState state;
    return state;
}

// Called with the lock held. The functions only empty a slot and must not lock, since std::mutex
// is not recursive.
void ForgetRecords() {
    for (auto forget : State().forgets) {
        forget();
    }
}

}  // namespace

std::unique_lock<std::mutex> Settings::Lock() {
    return std::unique_lock(State().mutex);
}

const SettingsFile& Settings::FileLocked() {
    return State().file;
}

void Settings::OnReset(void (*forget)()) {
    State().forgets.push_back(forget);
}

// The file is replaced and the records forgotten under one lock, so no reader can pair the new
// file with an old record.
void Settings::UseFile(SettingsFile file) {
    auto lock = Lock();
    State().file = std::move(file);
    ForgetRecords();
}

SettingsFile Settings::File() {
    auto lock = Lock();
    return State().file;
}

void Settings::Reset() {
    UseFile(SettingsFile{});
}

std::optional<Settings::Asset> Settings::ReadAsset(std::string_view name, std::vector<std::string>& errors) {
    const std::string resource = "config/" + std::string(name);
    const auto path = Resources::Find(resource);
    if (!path) {
        // Only a warning, not an entry in errors, so Load still succeeds for a record without an
        // asset.
        Log::Warning("Settings: no asset " + resource + "; " + std::string(name) +
                     " starts from its defaults");
        return std::nullopt;
    }
    Asset asset{{}, "Settings asset " + path->string()};
    auto text = Files::ReadAllText(*path);
    if (!text) {
        errors.push_back("Settings asset: " + text.Error());
        return std::nullopt;
    }
    auto parsed = SettingsFile::ParseObject(*text, asset.source);
    if (!parsed) {
        errors.push_back(parsed.Error());
        return std::nullopt;
    }
    asset.value = std::move(*parsed);
    return asset;
}

std::optional<std::string> Settings::Environment(std::string_view variable) {
    const char* value = std::getenv(std::string(variable).c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

void Settings::Keep(const Status& status, std::vector<std::string>& errors) {
    if (!status) {
        errors.push_back(status.Error());
    }
}

void Settings::Report(const std::vector<std::string>& errors) {
    for (const auto& error : errors) {
        Log::Error(error);
    }
}

// An empty path stands for a whole asset: "" and "apiKey" give "apiKey", while "Service" and
// "apiKey" give "Service.apiKey".
std::string Settings::Join(std::string_view path, std::string_view member) {
    return path.empty() ? std::string(member) : std::string(path) + "." + std::string(member);
}

Status Settings::Failure(std::string_view source, std::string_view path, std::string_view message) {
    std::string error(source);
    error += ": ";
    if (!path.empty()) {
        error += std::string(path) + ": ";
    }
    error += message;
    return Status::Failure(std::move(error));
}

namespace {

// Registers Reset when the program's statics are initialised, so resetting the ambient state also
// drops the settings.
const AmbientReset settingsReset{&Settings::Reset};

}  // namespace

}  // namespace engine

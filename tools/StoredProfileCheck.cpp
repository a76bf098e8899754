#include "tools/StoredProfileCheck.h"

#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "framework/core/AccountData.h"
#include "framework/core/AdvertisementData.h"
#include "framework/core/CurrencyData.h"
#include "framework/core/InventoryData.h"
#include "framework/core/PlayerData.h"
#include "framework/core/StoredRecord.h"
#include "framework/core/TrackingData.h"
#include "framework/platform/StoredAnalyticsEvent.h"
#include "game/meta/profile/UserController.h"

namespace quendle::tools {

namespace fs = std::filesystem;

namespace {

// What is wrong with a JSON file (".json": one document) or a JSON-lines record (".jsonl": one
// document a line, each line ended) of the data folder; empty when it reads, or is neither.
std::string UnreadableJson(const fs::path& file) {
    const std::string extension = file.extension().string();
    if (extension != ".json" && extension != ".jsonl") {
        return {};
    }
    const auto text = engine::Files::ReadAllText(file);
    if (!text) {
        return "does not open";
    }
    if (extension == ".json") {
        return engine::Json::Parse(*text) ? std::string() : "does not read";
    }
    std::size_t start = 0;
    for (int line = 1; start < text->size(); ++line) {
        const std::size_t end = text->find('\n', start);
        if (end == std::string::npos) {
            return "line " + std::to_string(line) + " is cut short";
        }
        if (!engine::Json::Parse(std::string_view(*text).substr(start, end - start))) {
            return "line " + std::to_string(line) + " does not read";
        }
        start = end + 1;
    }
    return {};
}

// A framework record the next start would find unreadable under its key (it would start over).
template <class T>
void CheckRecord(const engine::Preferences& preferences, std::vector<std::string>& halfWritten) {
    const std::string key(T::storageKey);
    if (preferences.HasKey(key) && !norvo::ReadStoredRecord<T>(key, preferences.GetString(key))) {
        halfWritten.push_back("the framework record " + key + " (does not read)");
    }
}

// The framework's stored records: its accounts, currency, inventory, player, advertisement and
// tracking records, and every analytics event its platform layer keeps pending.
void CheckFrameworkRecords(const engine::Preferences& preferences, std::vector<std::string>& halfWritten) {
    CheckRecord<norvo::PublicAccountData>(preferences, halfWritten);
    CheckRecord<norvo::PrivateAccountData>(preferences, halfWritten);
    CheckRecord<norvo::CurrencyData>(preferences, halfWritten);
    CheckRecord<norvo::InventoryData>(preferences, halfWritten);
    CheckRecord<norvo::PlayerData>(preferences, halfWritten);
    CheckRecord<norvo::AdvertisementData>(preferences, halfWritten);
    CheckRecord<norvo::TrackingData>(preferences, halfWritten);
    const engine::JsonValue all = preferences.ToJson();
    for (const auto& [key, value] : all.items()) {
        if (key.starts_with(norvo::StoredAnalyticsEvent::KeyPrefix) &&
            (!value.is_string() || !norvo::StoredAnalyticsEvent::Read(value.get<std::string>()))) {
            halfWritten.push_back("the pending event " + key + " (does not read)");
        }
    }
}

// The number of the save a stored text holds, as the loader reads it; none when it does not read.
std::optional<std::int64_t> SaveNumber(const std::string& text) {
    const auto value = engine::Json::Parse(text);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    return engine::Json::Get<std::int64_t>(*value, UserController::SaveSequenceMember, 0);
}

// The digest of the stored text the loader took: of the copies it may take (the preferences'
// when its hash holds, on a tie, then the mirror's), the one that holds the save it loaded; empty
// when none does.
std::string LoadedDigest(const std::vector<std::string>& copies, std::int64_t save) {
    for (const std::string& text : copies) {
        if (SaveNumber(text) == save) {
            return UserController::ProfileHash(text);
        }
    }
    return {};
}

}  // namespace

StoredProfileCheck::StoredProfileCheck(fs::path scratch) : _scratch(std::move(scratch)) {}

StoredProfileCheck::Findings StoredProfileCheck::Check(const fs::path& dataFolder) const {
    Findings findings;
    fs::remove_all(_scratch);
    fs::create_directories(_scratch);
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder)) {
        if (entry.path().filename() != "quendle.log") {
            fs::copy(entry.path(), _scratch / entry.path().filename(), fs::copy_options::recursive);
        }
    }
    // Every folder the game writes (device/, remote_config/, ...), not only the top one.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataFolder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string name = fs::relative(entry.path(), dataFolder).string();
        if (entry.path().filename().string().find(".tmp.") != std::string::npos) {
            findings.unfinishedWrites.push_back(name);
        } else if (const std::string problem = UnreadableJson(entry.path()); !problem.empty()) {
            findings.halfWritten.push_back(name + " (" + problem + ")");
        }
    }

    engine::LogCapture log;
    engine::Files::SetDataFolder(_scratch);
    {
        engine::Preferences preferences(_scratch / engine::Preferences::kFileName);
        engine::Preferences::SetCurrent(&preferences);
        if (!preferences.IsPersistent() || log.Contains("is unreadable") ||
            log.Contains("Skipping preference")) {
            findings.halfWritten.push_back(std::string(engine::Preferences::kFileName) + " (does not open)");
        }
        CheckFrameworkRecords(preferences, findings.halfWritten);
        const std::string text = preferences.GetString(UserController::CurrentUserKey);
        findings.hashValid =
            !preferences.HasKey(UserController::CurrentUserKey) ||
            preferences.GetString(UserController::CurrentUserHashKey) == UserController::ProfileHash(text);

        std::vector<std::string> copies;
        if (preferences.HasKey(UserController::CurrentUserKey) && findings.hashValid) {
            copies.push_back(text);
        }

        engine::Engine engine;
        auto& user = engine.GetWorld().CreateObject("Controllers").AddComponent<UserController>();
        findings.empty =
            !preferences.HasKey(UserController::CurrentUserKey) && !user.IsCurrentUserExistInLocal();
        if (auto mirror = engine::Files::ReadAllText(user.GetCurrentUserPath())) {
            if (!engine::RecordJson::FromText<User>(*mirror)) {
                findings.halfWritten.push_back(std::string(UserController::CurrentUserFileName) +
                                               " (does not read)");
            }
            copies.push_back(std::move(*mirror));
        }
        user.GetUserFromLocalData();
        findings.loaded = SavedProgress::Of(user.CurrentUser(), user.SaveSequence(),
                                            LoadedDigest(copies, user.SaveSequence()));
        engine::Preferences::SetCurrent(nullptr);
    }
    engine::Files::SetDataFolder({});
    return findings;
}

}  // namespace quendle::tools

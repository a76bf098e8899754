#include "tools/StoredProfileCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/json/RecordJson.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "game/meta/profile/UserController.h"

namespace quendle::tools {

namespace fs = std::filesystem;

StoredProfileCheck::StoredProfileCheck(fs::path scratch) : _scratch(std::move(scratch)) {}

StoredProfileCheck::Findings StoredProfileCheck::Check(const fs::path& dataFolder) const {
    Findings findings;
    fs::remove_all(_scratch);
    fs::create_directories(_scratch);
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder)) {
        const std::string name = entry.path().filename().string();
        if (name == "quendle.log") {
            continue;
        }
        if (name.find(".tmp.") != std::string::npos) {
            findings.unfinishedWrites.push_back(name);
        }
        fs::copy(entry.path(), _scratch / name, fs::copy_options::recursive);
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
        const std::string text = preferences.GetString(UserController::CurrentUserKey);
        findings.hashValid =
            !preferences.HasKey(UserController::CurrentUserKey) ||
            preferences.GetString(UserController::CurrentUserHashKey) == UserController::ProfileHash(text);

        engine::Engine engine;
        auto& user = engine.GetWorld().CreateObject("Controllers").AddComponent<UserController>();
        findings.empty =
            !preferences.HasKey(UserController::CurrentUserKey) && !user.IsCurrentUserExistInLocal();
        if (auto mirror = engine::Files::ReadAllText(user.GetCurrentUserPath())) {
            if (!engine::RecordJson::FromText<User>(*mirror)) {
                findings.halfWritten.push_back(std::string(UserController::CurrentUserFileName) +
                                               " (does not read)");
            }
        }
        user.GetUserFromLocalData();
        findings.loaded = SavedProgress::Of(user.CurrentUser(), user.SaveSequence());
        engine::Preferences::SetCurrent(nullptr);
    }
    engine::Files::SetDataFolder({});
    return findings;
}

}  // namespace quendle::tools

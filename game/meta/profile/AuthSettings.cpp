#include "game/meta/profile/AuthSettings.h"

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"

namespace quendle {

AuthSettings AuthSettings::Read() {
    AuthSettings settings;
    if (const std::string asset = engine::Resources::LoadText(ResourceName); !asset.empty()) {
        if (auto status = engine::RecordJson::Overwrite(asset, settings); !status) {
            engine::Log::Error("AuthSettings: the settings asset is unreadable: " + status.Error());
        }
    }
    const auto overrideFile = engine::Application::SettingsFile();
    if (overrideFile.empty()) {
        return settings;
    }
    const auto text = engine::Files::ReadAllText(overrideFile);
    if (!text) {
        return settings;
    }
    const auto file = engine::Json::Parse(*text);
    if (file && file->is_object() && file->contains(OverrideMember)) {
        const std::string member = engine::Json::Dump((*file)[std::string(OverrideMember)]);
        if (auto status = engine::RecordJson::Overwrite(member, settings); !status) {
            engine::Log::Error("AuthSettings: the override in the settings file is unreadable: " +
                               status.Error());
        }
    }
    return settings;
}

}  // namespace quendle

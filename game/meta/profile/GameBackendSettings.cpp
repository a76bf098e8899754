#include "game/meta/profile/GameBackendSettings.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"

namespace quendle {
namespace {

std::optional<GameBackendSettings>& Slot() {
    static std::optional<GameBackendSettings> settings;
    return settings;
}

}  // namespace

const GameBackendSettings& GameBackendSettings::Current() {
    if (!Slot().has_value()) {
        Slot() = Load();
    }
    return *Slot();
}

void GameBackendSettings::SetCurrent(GameBackendSettings settings) {
    Slot() = std::move(settings);
}

GameBackendSettings GameBackendSettings::FromTexts(std::string_view assetText,
                                                   std::string_view overrideFileText, std::string adminKey) {
    GameBackendSettings settings;
    if (!assetText.empty()) {
        if (auto status = engine::RecordJson::Overwrite(assetText, settings); !status) {
            engine::Log::Error("GameBackendSettings: the settings asset is unreadable: " + status.Error());
        }
    }
    if (!overrideFileText.empty()) {
        auto file = engine::Json::Parse(overrideFileText);
        if (file && file->is_object() && file->contains(OverrideMember)) {
            const std::string member = engine::Json::Dump((*file)[std::string(OverrideMember)]);
            if (auto status = engine::RecordJson::Overwrite(member, settings); !status) {
                engine::Log::Error("GameBackendSettings: the override in the settings file is unreadable: " +
                                   status.Error());
            }
        }
    }
    settings.adminKey = std::move(adminKey);
    return settings;
}

GameBackendSettings GameBackendSettings::Load() {
    const std::string asset = engine::Resources::LoadText(ResourceName);
    std::string overrideText;
    const auto overrideFile = engine::Application::SettingsFile();
    if (!overrideFile.empty()) {
        if (auto text = engine::Files::ReadAllText(overrideFile)) {
            overrideText = std::move(*text);
        }
    }
    const char* adminKey = std::getenv(AdminKeyVariable);
    return FromTexts(asset, overrideText, adminKey != nullptr ? adminKey : "");
}

}  // namespace quendle

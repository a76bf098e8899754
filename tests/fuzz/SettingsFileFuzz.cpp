// The user's settings file (--settings FILE or settings.json in the data folder), read as the
// runner reads it: a text that is no JSON object is refused with the file named, and every record
// of the game is checked against it. For the backend settings, a member the file does not name
// keeps the asset's value, the admin key comes from the environment only, and a file whose member
// is refused changes nothing of the record.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameSettings.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using quendle::GameBackendSettings;

constexpr const char* AdminKey = "admin-key-from-the-environment";
constexpr const char* Source = "Settings file fuzz.json";

const engine::JsonValue& Shipped() {
    static const engine::JsonValue value = [] {
        const auto shipped = engine::Settings::Load<GameBackendSettings>(engine::SettingsFile{});
        FUZZ_CHECK(shipped, "the shipped backend settings do not read: " + shipped.Error());
        FUZZ_CHECK(shipped->adminKey == AdminKey, "the admin key is not the environment's");
        return engine::RecordJson::ToValue(*shipped);
    }();
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    ::setenv(GameBackendSettings::AdminKeyVariable, AdminKey, 1);
    (void)Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto file = engine::SettingsFile::FromText(text, Source);
    if (!file) {
        FUZZ_CHECK(file.Error().starts_with(Source), "a refused file is not named: " + file.Error());
        return 0;
    }
    const engine::Status checked = app::GameSettings().Check(*file);
    FUZZ_CHECK(checked || checked.Error().starts_with(Source),
               "a refused member is not named: " + checked.Error());

    std::vector<std::string> errors;
    const GameBackendSettings read = engine::Settings::Read<GameBackendSettings>(*file, errors);
    FUZZ_CHECK(read.adminKey == AdminKey, "the settings file changed the admin key");
    const engine::JsonValue merged = engine::RecordJson::ToValue(read);
    const engine::JsonValue* member = file->Member(GameBackendSettings::SettingsName);
    if (!errors.empty()) {
        FUZZ_CHECK(!checked, "the game's check took a file the backend settings refused");
        FUZZ_CHECK(merged == Shipped(), "a refused member changed the settings");
        return 0;
    }
    for (const auto& [key, value] : Shipped().items()) {
        const bool named = member != nullptr && member->contains(key);
        FUZZ_CHECK(named || merged[key] == value, "the member \"" + key + "\" changed without being named");
    }
    return 0;
}

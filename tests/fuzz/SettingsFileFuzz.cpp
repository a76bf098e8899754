// The user's settings file (--settings FILE or settings.json in the data folder): the runner
// refuses a file that is not JSON, and the backend settings take the members of its
// "GameBackend" object over the shipped asset's. A member the file does not name keeps the
// asset's value, the admin key comes from the environment only, and a file the override cannot
// use changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using quendle::GameBackendSettings;

constexpr const char* AdminKey = "admin-key-from-the-environment";

const std::string& Asset() {
    static const std::string text = engine::Resources::LoadText(GameBackendSettings::ResourceName);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    FUZZ_CHECK(!Asset().empty(), "the shipped backend settings are missing");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    [&] {
        const GameBackendSettings shipped = GameBackendSettings::FromTexts(Asset(), "", AdminKey);
        const GameBackendSettings read = GameBackendSettings::FromTexts(Asset(), text, AdminKey);
        FUZZ_CHECK(read.adminKey == AdminKey, "the settings file changed the admin key");

        const auto file = engine::Json::Parse(text);
        const bool overrides =
            file && file->is_object() && file->contains(GameBackendSettings::OverrideMember);
        if (!overrides) {
            FUZZ_CHECK(engine::RecordJson::ToText(read) == engine::RecordJson::ToText(shipped),
                       "a file without an override changed the settings");
            return;
        }
        const engine::JsonValue& member = (*file)[std::string(GameBackendSettings::OverrideMember)];
        const engine::JsonValue merged = engine::RecordJson::ToValue(read);
        const engine::JsonValue base = engine::RecordJson::ToValue(shipped);
        bool unchanged = true;
        for (const auto& [key, value] : base.items()) {
            const bool named = member.is_object() && member.contains(key);
            FUZZ_CHECK(named || merged[key] == value,
                       "the member \"" + key + "\" changed without being named");
            unchanged = unchanged && merged[key] == value;
        }
        if (!member.is_object() || !engine::RecordJson::FromValue<GameBackendSettings>(member)) {
            FUZZ_CHECK(unchanged, "an unusable override changed the settings");
        }
    }();
    return 0;
}

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordJson.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "tests/fuzz/FuzzCheck.h"

namespace fuzz {

// A settings record as a run reads it from the fuzz input taken as the settings file: none when
// the input is no settings file, or when the loader refuses a member, which must leave the record
// as shipped.
template <class Settings>
std::optional<Settings> ReadSettingsSection(std::string_view text) {
    static const engine::JsonValue shipped = [] {
        const auto record = engine::Settings::Load<Settings>(engine::SettingsFile{});
        FUZZ_CHECK(record, "the shipped settings do not read: " + record.Error());
        return engine::RecordJson::ToValue(*record);
    }();
    const auto file = engine::SettingsFile::FromText(text, "Settings file fuzz.json");
    if (!file) {
        return std::nullopt;
    }
    std::vector<std::string> errors;
    Settings settings = engine::Settings::Read<Settings>(*file, errors);
    if (!errors.empty()) {
        FUZZ_CHECK(engine::RecordJson::ToValue(settings) == shipped, "a refused member changed the settings");
        return std::nullopt;
    }
    return settings;
}

}  // namespace fuzz

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonResult.h"
#include "engine/json/JsonValue.h"

namespace engine {

// The user's settings file: an object whose members are named after settings records, each an
// object of members that replace the record's own: {"GameBackend": {"caFile": "/etc/ca.pem"}}.
class SettingsFile final {
public:
    // No file: nothing is overridden.
    SettingsFile() = default;

    // An empty path is no file. Errors name the file.
    static JsonResult<SettingsFile> Read(const std::filesystem::path& path);
    // `source` begins every error about the text, e.g. "Settings file /home/me/settings.json".
    static JsonResult<SettingsFile> FromText(std::string_view text, std::string source);

    // Text that must hold one JSON object. The error begins with `source` and says where the text
    // breaks without quoting it, as settings texts hold secrets.
    static JsonResult<JsonValue> ParseObject(std::string_view text, std::string_view source);

    // Empty for no file.
    const std::string& Source() const { return _source; }
    // The record's member; nullptr when the file has none.
    const JsonValue* Member(std::string_view record) const;
    std::vector<std::string> RecordNames() const;

private:
    std::string _source;
    JsonValue _records = JsonValue::object();
};

}  // namespace engine

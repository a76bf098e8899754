/*
 * Turns the text of a settings file into a source name and a JSON object of records. Read fetches
 * the text and passes it to FromText, which relies on ParseObject for the checks. Settings uses
 * ParseObject for assets too, so both kinds of source fail with the same wording.
 */
#include "engine/settings/SettingsFile.h"

#include "engine/files/Files.h"
#include "engine/json/Json.h"

namespace engine {

JsonResult<SettingsFile> SettingsFile::Read(const std::filesystem::path& path) {
    if (path.empty()) {
        return JsonResult<SettingsFile>::Success(SettingsFile{});
    }
    auto text = Files::ReadAllText(path);
    if (!text) {
        return JsonResult<SettingsFile>::Failure("Settings file: " + text.Error());
    }
    return FromText(*text, "Settings file " + path.string());
}

JsonResult<SettingsFile> SettingsFile::FromText(std::string_view text, std::string source) {
    // Parsing only views the source, which is moved into the file afterwards.
    auto parsed = ParseObject(text, source);
    if (!parsed) {
        return JsonResult<SettingsFile>::Failure(parsed.Error());
    }
    SettingsFile file;
    file._source = std::move(source);
    file._records = std::move(*parsed);
    return JsonResult<SettingsFile>::Success(std::move(file));
}

JsonResult<JsonValue> SettingsFile::ParseObject(std::string_view text, std::string_view source) {
    auto parsed = Json::Parse(text);
    if (!parsed) {
        std::string reason = parsed.Error();
        // Drops the parser's prefix so the message does not say it twice: "invalid JSON: X"
        // becomes "<source> is not valid JSON (X)".
        if (reason.starts_with("invalid JSON: ")) {
            reason.erase(0, std::string_view("invalid JSON: ").size());
        }
        return JsonResult<JsonValue>::Failure(std::string(source) + " is not valid JSON (" + reason + ")");
    }
    // Valid JSON such as [] or 3 is refused here, so Member and RecordNames can rely on an object.
    if (!parsed->is_object()) {
        return JsonResult<JsonValue>::Failure(std::string(source) + ": expected an object, found " +
                                              parsed->type_name());
    }
    return parsed;
}

// The pointer leads into this file's own JSON, so it must not outlive the file.
const JsonValue* SettingsFile::Member(std::string_view record) const {
    auto it = _records.find(record);
    return it == _records.end() ? nullptr : &*it;
}

std::vector<std::string> SettingsFile::RecordNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : _records.items()) {
        names.push_back(name);
    }
    return names;
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"

namespace norvo {

// A settings record as the framework reads it, with the sources it came from (for error lines)
// and what could not be read.
template <class T>
struct NorvoSettingsRead {
    T record{};
    std::string source;
    std::vector<std::string> errors;
};

// A read error without the text the JSON reader quotes at a syntax error, as settings texts
// hold secrets.
inline std::string WithoutQuotedText(std::string error) {
    if (const auto quoted = error.find("; last read:"); quoted != std::string::npos) {
        error.erase(quoted);
    }
    return error;
}

// Reads a record (JSON fields and a SettingsName): its defaults, then its asset
// assets/config/<SettingsName>.json, then, member by member, the <SettingsName> member of the
// run's settings file. A part that cannot be read leaves the record as it was and adds an error
// naming the file; no value is ever written to the log.
template <class T>
NorvoSettingsRead<T> ReadNorvoSettings() {
    NorvoSettingsRead<T> read;
    const std::string name(T::SettingsName);
    read.source = (engine::Resources::Root() / "config" / (name + ".json")).string();
    if (engine::Resources::Find("config/" + name)) {
        if (auto status =
                engine::RecordJson::Overwrite(engine::Resources::LoadText("config/" + name), read.record);
            !status) {
            read.errors.push_back(read.source + ": " + WithoutQuotedText(status.Error()));
        }
    }
    const auto settingsFile = engine::Application::SettingsFile();
    if (settingsFile.empty()) {
        return read;
    }
    const auto text = engine::Files::ReadAllText(settingsFile);
    if (!text) {
        read.errors.push_back(text.Error());
        return read;
    }
    const auto file = engine::Json::Parse(*text);
    if (!file || !file->is_object()) {
        read.errors.push_back(settingsFile.string() + ": the settings file is not a JSON object");
        return read;
    }
    const auto member = file->find(name);
    if (member == file->end()) {
        return read;
    }
    read.source += " with the member \"" + name + "\" of " + settingsFile.string();
    if (auto status = engine::RecordJson::Overwrite(engine::Json::Dump(*member), read.record); !status) {
        read.errors.push_back(settingsFile.string() + ": " + name + "." + WithoutQuotedText(status.Error()));
    }
    return read;
}

}  // namespace norvo

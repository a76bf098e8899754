#pragma once

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/SettingsRecord.h"

namespace norvo {

// A settings record as the framework reads it, with the sources it came from (for error lines)
// and what could not be read.
template <class T>
struct NorvoSettingsRead {
    T record{};
    std::string source;
    std::vector<std::string> errors;
};

// Reads a settings record afresh with the run's settings file (see engine::Settings::Read): a
// part that cannot be read leaves the record as it was and adds an error naming the file.
template <engine::SettingsRecord T>
NorvoSettingsRead<T> ReadNorvoSettings() {
    NorvoSettingsRead<T> read;
    const std::string name(T::SettingsName);
    const engine::SettingsFile file = engine::Settings::File();
    read.record = engine::Settings::Read<T>(file, read.errors);
    read.source = (engine::Resources::Root() / "config" / (name + ".json")).string();
    if (file.Member(name) != nullptr) {
        read.source += " with the member \"" + name + "\" of " + file.Source();
    }
    return read;
}

}  // namespace norvo

#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace quendle {

// The build information, a settings record (the asset "config/Version").
class VersionProvider final {
public:
    static constexpr std::string_view SettingsName = "Version";

    // The run's build information (see engine::Settings); members the asset lacks keep the defaults.
    static const VersionProvider& Instance();

    int VersionNumber() const { return versionNumber; }
    int BuildNumber() const { return buildNumber; }
    const std::string& Commit() const { return commit; }

    // An editor hook; nothing to do in a running game.
    void DirtyEditor() const {}

private:
    int versionNumber = 1;
    int buildNumber = 1;
    std::string commit = "none-auto";

    QUENDLE_JSON_FIELDS(VersionProvider, versionNumber, buildNumber, commit)
};

}  // namespace quendle

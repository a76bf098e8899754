#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// The build information asset, read from the resource "config/Version".
class VersionProvider final {
public:
    static constexpr const char* ResourceName = "config/Version";

    // Loaded on first use and kept; the defaults when the resource is missing or unreadable.
    static const VersionProvider& Instance();

    int VersionNumber() const { return versionNumber; }
    int BuildNumber() const { return buildNumber; }
    const std::string& Commit() const { return commit; }

    // An editor hook; nothing to do in a running game.
    void DirtyEditor() const {}

    // Reads the asset text over the defaults: members it lacks keep their default.
    static VersionProvider FromText(std::string_view text);

private:
    int versionNumber = 1;
    int buildNumber = 1;
    std::string commit = "none-auto";

    QUENDLE_JSON_FIELDS(VersionProvider, versionNumber, buildNumber, commit)
};

}  // namespace quendle

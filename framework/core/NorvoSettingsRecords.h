#pragma once

#include "engine/settings/SettingsCatalog.h"

namespace norvo {

// Adds every settings record that the framework scene reads (its own and its device services')
// to a program's catalog, so that a settings file may override them and --help lists them.
void AddNorvoSettingsRecords(engine::SettingsCatalog& catalog);

}  // namespace norvo

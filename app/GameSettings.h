#pragma once

#include "engine/settings/SettingsCatalog.h"

namespace app {

// Every settings record of the game: what a settings file may override, checked as the run
// starts, and listed by --help.
engine::SettingsCatalog GameSettings();

}  // namespace app

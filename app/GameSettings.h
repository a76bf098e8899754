#pragma once

#include "engine/settings/SettingsCatalog.h"

namespace app {

// Every settings record of the game: what a settings file may override, checked as the run
// starts, and listed by --help. A new record is declared as engine/settings/SettingsRecord.h
// shows, ships its asset assets/config/<SettingsName>.json and is added here.
engine::SettingsCatalog GameSettings();

}  // namespace app

/*
 * Both calls go through the shared settings store by record type, so a replaced record is what
 * later reads get.
 */
#include "game/meta/profile/GameBackendSettings.h"

#include <utility>

#include "engine/settings/Settings.h"

namespace quendle {

const GameBackendSettings& GameBackendSettings::Current() {
    return engine::Settings::Current<GameBackendSettings>();
}

void GameBackendSettings::SetCurrent(GameBackendSettings settings) {
    engine::Settings::SetCurrent(std::move(settings));
}

}  // namespace quendle

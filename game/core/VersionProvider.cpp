/*
 * Fetches the build information from the engine's current settings on each call.
 */
#include "game/core/VersionProvider.h"

#include "engine/settings/Settings.h"

namespace quendle {

const VersionProvider& VersionProvider::Instance() {
    return engine::Settings::Current<VersionProvider>();
}

}  // namespace quendle

/*
 * Reads the record through the shared settings store, which finds it by its type.
 */
#include "game/meta/profile/AuthSettings.h"

#include "engine/settings/Settings.h"

namespace quendle {

const AuthSettings& AuthSettings::Current() {
    return engine::Settings::Current<AuthSettings>();
}

}  // namespace quendle

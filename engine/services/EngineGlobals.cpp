/*
 * Resets each library's lookup through that library's own call; where there is no Reset, a null
 * store, an empty argument or an empty JSON object takes its place. Repeated calls are harmless.
 */
#include "engine/services/EngineGlobals.h"

#include "engine/files/Files.h"
#include "engine/prefs/Preferences.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/QualitySettings.h"

namespace engine {

void ResetEngineGlobals() {
    Preferences::SetCurrent(nullptr);
    Files::SetDataFolder({});
    Resources::SetRoot({});
    Settings::Reset();
    (void)RemoteSettings::Current().LoadText("{}");
    Display::Reset();
    QualitySettings::Reset();
    Input::Reset();
}

}  // namespace engine

#pragma once

#include "framework/core/BasicModuleSettings.h"
#include "framework/core/ConsentManager.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The consent module's settings asset (assets/config/ConsentSettings.json): its module step.
// An asset that names no context keys binds only on iOS; the Android asset lists "Android".
using ConsentSettings = BasicModuleSettings<IConsentSettings, "ConsentSettings", "IOS">;
using ConsentSettingsInstaller = ModuleSettingsInstaller<ConsentSettings, IConsentSettings, ConsentManager>;

}  // namespace norvo

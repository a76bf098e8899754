#pragma once

#include <string_view>

#include "framework/core/BasicModuleSettings.h"
#include "framework/core/IConsentManager.h"
#include "framework/core/ModuleContext.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The consent module's key and contexts, for the framework's module factory and installers.
struct ConsentModule : PlatformModuleContext {
    static constexpr std::string_view ModuleKey = "consent-module";
};

// The consent module's settings asset (assets/config/ConsentSettings.json): its module step.
// An asset that names no context keys binds only on iOS; the Android asset lists "Android".
using ConsentSettings = BasicModuleSettings<IConsentSettings, "ConsentSettings", "IOS">;
using ConsentSettingsInstaller = ModuleSettingsInstaller<ConsentSettings, IConsentSettings, ConsentModule>;

}  // namespace norvo

#pragma once

#include "framework/core/BasicModuleSettings.h"
#include "framework/core/IUIManager.h"
#include "framework/core/ModuleSettingsInstaller.h"
#include "framework/core/UIModule.h"

namespace norvo {

// The UI module's settings asset (assets/config/UISettings.json): its module step.
using UISettings = BasicModuleSettings<IUISettings, "UISettings", "AndroidDefault">;
using UISettingsInstaller = ModuleSettingsInstaller<UISettings, IUISettings, UIModule>;

}  // namespace norvo

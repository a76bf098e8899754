#pragma once

#include "framework/core/ConsentTypes.h"
#include "framework/core/IModule.h"

namespace norvo {

class IUISettings {
public:
    virtual ~IUISettings() = default;
};

// The UI module: the framework's panels and its consent pop-ups.
class IUIManager : public virtual IModule {
public:
    virtual void OpenNewConsentPopUp(bool shouldShowNativePopUp) = 0;
    virtual void OpenConsentManagementPopup(ConsentChangeReason reason) = 0;
};

}  // namespace norvo

#pragma once

#include <array>
#include <string_view>

#include "framework/core/IUIManager.h"
#include "framework/core/ModuleBase.h"

namespace norvo {

// Stands in for the module until it is built: it implements the module contract and nothing more,
// so it never completes; its pop-ups do not open (each call is logged).
class UIManager : public ModuleBase<IUISettings>, public IUIManager {
public:
    static constexpr std::string_view ModuleKey = "ui-module";

    enum class SupportedContextKeys { AndroidDefault = 0, Galaxy_S10 = 1, IOSDefault = 2, IOS_X = 3 };
    static constexpr std::array<std::string_view, 4> ContextKeyNames{"AndroidDefault", "Galaxy_S10",
                                                                     "IOSDefault", "IOS_X"};
    static bool IsValidContext(std::string_view contextKey);
    // Android devices fit AndroidDefault, and a Galaxy S10 also Galaxy_S10; iOS devices fit
    // IOSDefault, and an iPhone X also IOS_X.
    static bool IsCurrentContext(std::string_view contextKey);

    void OpenNewConsentPopUp(bool shouldShowNativePopUp) override;
    void OpenConsentManagementPopup(ConsentChangeReason reason) override;
};

}  // namespace norvo

/*
 * Runs the rate-us popup: Init places its parts under the controller's canvas and parent and wires
 * the buttons, Setup shows it, and a button press closes it and reports the answer. Yes also opens
 * the store page. The popup and its background are separate objects, which is why showing and
 * hiding go through ShowParts.
 */
#include "framework/economy_ui/older_economics/NorvoRateUsPopup.h"

#include "device/platform_info/DevicePlatform.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/economy_ui/older_economics/GameEconomicsController.h"

namespace NorvoExternals::NorvoGameEconomics {

// Call it once, after the controller has its canvas: a second call would add the button handlers
// again, and one press would then report twice.
void NorvoRateUsPopup::Init() {
    GameEconomicsController* controller = GameEconomicsController::Instance();
    if (_backgroundImage != nullptr && controller != nullptr && controller->EconomicsCanvas() != nullptr) {
        _backgroundImage->GetTransform().SetParent(&controller->EconomicsCanvas()->GetTransform(), false);
        if (auto* rect = _backgroundImage->GetGameObject().GetComponent<engine::RectTransform>()) {
            // Anchors at opposite corners with zero offsets make the background fill the whole
            // canvas at any size.
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetOffsetMin({0.0f, 0.0f});
            rect->SetOffsetMax({0.0f, 0.0f});
        }
    }
    if (_camerasParent != nullptr && controller != nullptr && controller->GameEconomicsParent() != nullptr) {
        _camerasParent->GetTransform().SetParent(&controller->GameEconomicsParent()->GetTransform(), false);
    }
    if (_yesButton != nullptr) {
        _yesButton->OnClick().Add([this] { OnYesClicked(); });
    }
    if (_noButton != nullptr) {
        _noButton->OnClick().Add([this] { OnNoClicked(); });
    }
    ShowParts(false);
    // Drawn above the add-on's other screens (the background goes just below it).
    if (_backgroundImage != nullptr) {
        _backgroundImage->GetTransform().SetAsLastSibling();
    }
    // This has to follow the background's move. Among siblings the last one is drawn on top, so
    // the reverse order would put the background over the popup.
    GetTransform().SetAsLastSibling();
}

void NorvoRateUsPopup::ShowParts(bool shown) {
    if (_backgroundImage != nullptr) {
        _backgroundImage->GetGameObject().SetActive(shown);
    }
    GetGameObject().SetActive(shown);
}

void NorvoRateUsPopup::Setup() {
    ShowParts(true);
    _onPopupOpened.Invoke();
}

// Takes the link from the controller's settings, or the default link of a fresh settings record
// when there is no controller.
std::string NorvoRateUsPopup::StorePageUrl() {
    const GameEconomicsController* controller = GameEconomicsController::Instance();
    std::string url = controller != nullptr ? controller->GameEconomicsData().RateUsStoreLink
                                            : GameEconomicsData().RateUsStoreLink;
    const std::string id = device::DevicePlatform::Current().applicationIdentifier;
    // The search resumes behind the inserted identifier, so inserted text is not scanned again and
    // the loop ends. With id "com.example.game", "details?id={id}" becomes
    // "details?id=com.example.game". A link without the placeholder stays as it is.
    for (auto at = url.find("{id}"); at != std::string::npos; at = url.find("{id}", at + id.size())) {
        url.replace(at, 4, id);
    }
    return url;
}

void NorvoRateUsPopup::OnYesClicked() {
    engine::Log::Info("[GEM] Rate us popup <color=green>YES</color> clicked");
    engine::Display::OpenURL(StorePageUrl());
    // Closing comes before the result, so listeners get the closed event first and the popup is
    // already hidden when they handle the answer.
    ClosePopup();
    _rateUsPopupResulted.Invoke(true);
}

void NorvoRateUsPopup::OnNoClicked() {
    engine::Log::Info("[GEM] Rate us popup <color=red>NO</color> clicked");
    ClosePopup();
    _rateUsPopupResulted.Invoke(false);
}

// Called on its own, this closes the popup without a result; the answer is raised by the two
// button handlers.
void NorvoRateUsPopup::ClosePopup() {
    ShowParts(false);
    _onPopupClosed.Invoke();
}

}  // namespace NorvoExternals::NorvoGameEconomics

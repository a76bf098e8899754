/*
 * Handles the privacy notice's buttons and its data-collection switch. Closing marks the
 * acceptance through the user controller before the popup goes. The switch works on one account
 * record, found on first need and then kept; a flip is written through a changed copy of its data,
 * and the switch is then redrawn from the record.
 */
#include "game/meta/shared_popups/GDPRPopup.h"

#include "engine/settings/Settings.h"
#include "engine/ui/Display.h"
#include "engine/ui/Toggle.h"
#include "framework/core/IDataManager.h"
#include "framework/core/NorvoGameManager.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/shared_popups/PopupLinks.h"

namespace quendle {

void GDPRPopup::OnCloseButtonClicked() {
    if (ControllerManager* locator = ControllerManager::Instance(); locator && locator->UserController) {
        locator->UserController->SetIsGdprAccepted();
    }
    PlayClickButtonAudio();
    ClosePopup(true, nullptr);
}

void GDPRPopup::OnTermsOfServiceclicked() {
    engine::Display::OpenURL(engine::Settings::Current<PopupLinks>().termsOfServiceUrl);
}

void GDPRPopup::OnPrivacyPolicyClicked() {
    engine::Display::OpenURL(engine::Settings::Current<PopupLinks>().privacyPolicyUrl);
}

void GDPRPopupUI::Start() {
    if (engine::Toggle* toggle = dataCollectionToggle.Get()) {
        toggle->OnValueChanged().Add(this, &GDPRPopupUI::OnToggle);
    }
    ShowStored();
}

void GDPRPopupUI::OnToggle(bool on) {
    norvo::GameData<norvo::PublicAccountData>* record = Record();
    if (record == nullptr) {
        return;
    }
    // Starting from the stored data keeps its other fields as they were; a record with no data yet
    // starts from the defaults.
    norvo::PublicAccountData data = record->Data() != nullptr ? *record->Data() : norvo::PublicAccountData{};
    data.collectData = on;
    record->SetData(data);
    record->SaveData();
    record->RequestData();
    ShowStored();
}

norvo::GameData<norvo::PublicAccountData>* GDPRPopupUI::Record() {
    // An Account set beforehand wins. Otherwise the lookup is repeated at each call until the
    // host's data manager supplies a record.
    if (!Account) {
        const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
        if (host != nullptr && host->DataManager() != nullptr) {
            Account = host->DataManager()->GetPublicAccount();
        }
    }
    return Account.get();
}

void GDPRPopupUI::ShowStored() {
    const norvo::GameData<norvo::PublicAccountData>* record = Record();
    if (engine::Toggle* toggle = dataCollectionToggle.Get(); toggle != nullptr && record != nullptr) {
        // A record without data shows as on. Setting the switch without notice matters because
        // OnToggle ends here and would otherwise be raised again.
        toggle->SetIsOnWithoutNotify(record->Data() == nullptr || record->Data()->collectData);
    }
}

}  // namespace quendle

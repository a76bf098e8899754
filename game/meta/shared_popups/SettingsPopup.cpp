/*
 * Runs the settings popup: Start takes the controllers from the locator and fills the widgets from
 * them, and the button handlers then act through those controllers. ArrangePopup keeps the
 * caller's callbacks, of which the close one must reach ClosePopup on each way out that closes the
 * popup. Work that finishes later, such as a restore or a delayed sound, holds object references
 * or copies instead of the popup itself, because the popup may be gone by then.
 */
#include "game/meta/shared_popups/SettingsPopup.h"

#include "device/mail/MailComposer.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/core/DesignerLevelHandOff.h"
#include "game/core/SceneNames.h"
#include "game/meta/popups/PopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/meta/profile/SettingsController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/SceneLoadingController.h"
#include "game/meta/shared_popups/PopupLinks.h"
#include "game/store/PurchaseController.h"
#include "plugins/VeltoCoroutineController.h"

namespace quendle {

// Both conditions are needed: the build must offer the designer and the backend settings must
// carry an admin key.
bool SettingsPopup::IsLevelEditorAvailable() {
    return engine::Settings::Current<PopupLinks>().levelDesignerEnabled &&
           !GameBackendSettings::Current().adminKey.empty();
}

void SettingsPopup::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _settingsController = locator->SettingsController;
        _audioController = locator->AudioController;
        _userController = locator->UserController;
    }
    if (VersionText) {
        VersionText->SetText("v" + UserController::ApplicationVersion());
    }
    ShowMuteIcon();
    const UserController* user = _userController.Get();
    if (NicknameButton) {
        // The nickname can be changed from here only while it has not been changed before; without
        // a user controller the button stays disabled.
        NicknameButton->SetInteractable(user != nullptr && !user->IsNicknameChanged());
    }
    if (NicknameText && user != nullptr) {
        NicknameText->SetText(user->GetNickname());
    }
    if (LevelEditorButton) {
        LevelEditorButton->GetGameObject().SetActive(IsLevelEditorAvailable());
    }
}

void SettingsPopup::ArrangePopup(PopupArgs& popupArgs) {
    Popup::ArrangePopup(popupArgs);
    _onPopupOpen = popupArgs.OnPopupOpen;
    _onPopupClose = popupArgs.OnPopupClose;
    // The open callback runs at once, during arranging, while the close callback is only stored.
    if (_onPopupOpen) {
        _onPopupOpen();
    }
}

void SettingsPopup::OnAudioClicked() {
    SetVersionShown(true);
    if (SettingsController* settings = _settingsController.Get()) {
        settings->MuteAudio();
    }
    // Read back after the change, so the icon follows the controller's state and not the click.
    ShowMuteIcon();
    // A frame later, so the clip sounds only when the sound is now on.
    const engine::ObjectRef<AudioController> audio = _audioController;
    // The lambda holds its own reference to the audio controller and not the popup, so closing the
    // popup within that frame does no harm.
    velto::VeltoCoroutineController::DoAfterGivenTime(0.0, [audio] {
        if (AudioController* controller = audio.Get()) {
            controller->PlayOneShot(controller->AudioOpen);
        }
    });
}

void SettingsPopup::OnCloseButtonClicked() {
    SetVersionShown(false);
    PlayClickButtonAudio();
    ClosePopup(true, _onPopupClose);
}

void SettingsPopup::OnChangeNicknameButtonClicked() {
    // Copied to a local because the lambda below runs as part of closing and must not depend on
    // this popup's members.
    const std::function<void()> onClose = _onPopupClose;
    ClosePopup(false, [onClose] {
        if (onClose) {
            // The caller's callback comes first, so its work is done before the nickname popup is
            // asked for.
            onClose();
        }
        if (ControllerManager* locator = ControllerManager::Instance(); locator && locator->PopupController) {
            locator->PopupController->ShowNicknamePopup();
        }
    });
}

void SettingsPopup::OnRestoreButtonClicked() {
    PlayClickButtonAudio();
    // Disabled for the length of the request, so a second click cannot start another restore; it
    // is not enabled again because the popup closes at the end.
    if (RestorePurchaseButton) {
        RestorePurchaseButton->SetInteractable(false);
    }
    // The restore may end after this popup is gone; the reference then gives null and the callback
    // does nothing.
    const engine::ObjectRef<SettingsPopup> self(*this);
    // The result is ignored: success and failure both close the popup.
    const auto close = [self](bool) {
        if (SettingsPopup* popup = self.Get()) {
            popup->ClosePopup(true, popup->_onPopupClose);
        }
    };
    ControllerManager* locator = ControllerManager::Instance();
    if (PurchaseController* purchases = locator != nullptr ? locator->PurchaseController.Get() : nullptr) {
        purchases->RestorePurchases(close);
        return;
    }
    // With no purchase controller there is nothing to wait for, so the popup closes right away.
    close(false);
}

void SettingsPopup::OnResetButtonClicked() {
    PlayClickButtonAudio();
    ResetAndQuit();
}

void SettingsPopup::OnResetLevelButtonClicked() {
    ResetAndQuit();
}

// Shared by both reset buttons, of which only one plays the click sound first. The emptied
// preferences are saved explicitly and the local user is deleted before the quit is requested, so
// the next start finds neither.
void SettingsPopup::ResetAndQuit() {
    engine::Preferences& preferences = engine::Preferences::Current();
    preferences.DeleteAll();
    preferences.Save();
    if (UserController* user = _userController.Get()) {
        user->DeleteCurrentUserFromLocal();
    }
    engine::Application::Quit();
}

void SettingsPopup::OnLevelEditorButtonClicked() {
    // Set before the scene is opened, so that the hand-off value is in place when the designer
    // scene loads.
    DesignerLevelHandOff::EditorLevel = 0;
    ControllerManager* locator = ControllerManager::Instance();
    if (SceneLoadingController* scenes =
            locator != nullptr ? locator->SceneLoadingController.Get() : nullptr) {
        scenes->OpenScene(std::string(LevelDesignerSceneName));
    }
}

void SettingsPopup::OnSupportClicked() {
    if (AudioController* audio = _audioController.Get()) {
        audio->PlayOneShot(audio->AudioOpen);
    }
    // A device may have no composer; the click then leaves only a warning in the log.
    if (device::MailComposer* composer = device::MailComposer::Current()) {
        composer->Compose(engine::Settings::Current<PopupLinks>().supportMailbox);
    } else {
        engine::Log::Warning("SettingsPopup: no mail composer on this device");
    }
}

void SettingsPopup::ShowMuteIcon() {
    if (engine::Image* icon = MuteImage.Get()) {
        const SettingsController* settings = _settingsController.Get();
        // The state is shown by tint, so the two values named as sprites are colours here. Without
        // a settings controller the icon shows as unmuted.
        icon->SetColor(settings != nullptr && settings->IsAudioMuted() ? MuteSprite : UnMuteSprite);
    }
}

// Switches the whole text object on or off: an audio click shows the version, and the close button
// hides it.
void SettingsPopup::SetVersionShown(bool shown) {
    if (VersionText) {
        VersionText->GetGameObject().SetActive(shown);
    }
}

}  // namespace quendle

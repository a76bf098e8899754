#include "game/social/FacebookAlertPopup.h"

#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/FacebookAlertPopupArgs.h"
#include "game/meta/profile/UserController.h"
#include "game/store/FacebookController.h"

namespace quendle {

void FacebookAlertPopup::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _popupController = locator->PopupController;
        _userController = locator->UserController;
        _facebookController = locator->FacebookController;
    }
}

void FacebookAlertPopup::ArrangePopup(PopupArgs& popupArgs) {
    auto* args = dynamic_cast<FacebookAlertPopupArgs*>(&popupArgs);
    if (args == nullptr) {
        return;
    }
    _userId = args->UserId;
    _password = args->Password;
    _nickname = args->Nickname;
    _trophy = args->Trophy;
    if (engine::Text* nickname = NicknameText.Get()) {
        nickname->SetText(_nickname);
    }
    if (engine::Text* trophy = TrophyText.Get()) {
        trophy->SetText(std::to_string(_trophy));
    }
}

void FacebookAlertPopup::OnOkClicked() {
    UserController* user = _userController.Get();
    ControllerManager* locator = ControllerManager::Instance();
    if (user == nullptr || locator == nullptr) {
        return;
    }
    user->ResetUserForFacebookLogin(_userId, _password);
    // Ends this popup with the rest of the controllers' objects.
    locator->RestartGame();
}

void FacebookAlertPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    if (FacebookController* social = _facebookController.Get()) {
        social->LogoutToFacebook();
    }
    ClosePopup(true, nullptr);
}

}  // namespace quendle

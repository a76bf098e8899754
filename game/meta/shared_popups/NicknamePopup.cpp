/*
 * Edits a nickname in two stages: a change of the field trims text that fails the pattern, and
 * Done checks the text again before storing it through the user controller. A failed check shows a
 * warning and leaves the popup open. The two close methods store nothing, and they and Done pass
 * on the callback kept by ArrangePopup.
 */
#include "game/meta/shared_popups/NicknamePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/PopupArgs.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/shared_popups/TextPatterns.h"

namespace quendle {

void NicknamePopup::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
    }
    if (_warningText) {
        _warningText->GetGameObject().SetActive(false);
    }
    const UserController* user = _userController.Get();
    if (engine::InputField* field = _nicknameInputField.Get()) {
        field->OnValueChanged().Add([this](std::string text) { OnNicknameInputFieldValueChanged(text); });
        // Only a nickname that was already changed is filled in; otherwise the field starts empty.
        // No notice is raised, so the listener just added does not run for this text.
        field->SetTextWithoutNotify(user != nullptr && user->IsNicknameChanged() ? user->GetNickname()
                                                                                 : std::string());
    }
}

void NicknamePopup::ArrangePopup(PopupArgs& popupArgs) {
    Popup::ArrangePopup(popupArgs);
    _onClose = popupArgs.OnPopupClose;
}

void NicknamePopup::OnNicknameInputFieldValueChanged(const std::string& text) {
    // Setting the shorter text raises this again, so the end is dropped until the text passes.
    if (!text.empty() && !TextPatterns::IsNickname(text)) {
        if (engine::InputField* field = _nicknameInputField.Get()) {
            // A paste of "ab!c" becomes "ab!" and then, through the repeated notice, "ab", which
            // passes.
            field->SetText(text.substr(0, text.size() - 1));
        }
    }
}

void NicknamePopup::OnDoneClicked() {
    const std::string text = _nicknameInputField ? _nicknameInputField->GetText() : std::string();
    if (text.empty()) {
        ShowWarning(EmptyWarning);
        return;
    }
    // The length comes before the pattern, so "a!" gets the short warning and not the invalid one.
    if (text.size() < 3) {
        ShowWarning(ShortWarning);
        return;
    }
    if (!TextPatterns::IsNickname(text)) {
        ShowWarning(InvalidWarning);
        return;
    }
    // Hides the warning that an earlier failed try may have left on screen.
    if (_warningText) {
        _warningText->GetGameObject().SetActive(false);
    }
    if (UserController* user = _userController.Get()) {
        user->SetNickname(text);
    }
    PlayClickButtonAudio();
    ClosePopup(true, _onClose);
}

void NicknamePopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, _onClose);
}

// Leaves as the close button does, but without the click sound.
void NicknamePopup::Close() {
    ClosePopup(true, _onClose);
}

void NicknamePopup::ShowWarning(const char* warning) {
    if (engine::Text* text = _warningText.Get()) {
        text->SetText(warning);
        text->GetGameObject().SetActive(true);
    }
}

}  // namespace quendle

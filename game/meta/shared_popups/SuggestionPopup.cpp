/*
 * Collects an e-mail address and a suggestion and sends them as one support ticket. A change in
 * either field leads to OnTextUpdated, which enables the send button only while the suggestion
 * isn't empty and the address matches the pattern. The send handler reads both fields, closes the
 * popup and repeats that check before it calls the network controller.
 */
#include "game/meta/shared_popups/SuggestionPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/shared_popups/TextPatterns.h"

namespace quendle {

bool SuggestionPopup::IsValidEmail(const std::string& email) {
    return TextPatterns::IsEmail(email);
}

std::string SuggestionPopup::TicketContent(const std::string& suggestion, const std::string& userId,
                                           const std::string& nickname) {
    return suggestion + "\n UserId: " + userId + ", Nickname: " + nickname;
}

void SuggestionPopup::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
    }
    // A field that isn't set is skipped here and later reads as empty text, which keeps the button
    // disabled.
    for (engine::InputField* field : {EmailInputField.Get(), SuggestionInputField.Get()}) {
        if (field != nullptr) {
            field->OnValueChanged().Add([this](const std::string&) { OnTextUpdated(); });
        }
    }
    // No change event has come yet, so the button's first state is set by hand.
    OnTextUpdated();
}

void SuggestionPopup::OnTextUpdated() {
    const std::string email = EmailInputField ? EmailInputField->GetText() : std::string();
    const std::string suggestion = SuggestionInputField ? SuggestionInputField->GetText() : std::string();
    if (engine::Button* send = SendButton.Get()) {
        send->SetInteractable(!suggestion.empty() && IsValidEmail(email));
    }
}

void SuggestionPopup::OnSendButtonClicked() {
    ControllerManager* locator = ControllerManager::Instance();
    const UserController* user = locator != nullptr ? locator->UserController.Get() : nullptr;
    NetworkController* network = locator != nullptr ? locator->NetworkController.Get() : nullptr;
    PlayClickButtonAudio();
    const std::string email = EmailInputField ? EmailInputField->GetText() : std::string();
    const std::string suggestion = SuggestionInputField ? SuggestionInputField->GetText() : std::string();
    // Both texts were copied above, so the ticket doesn't need the fields once the popup closes. A
    // ticket refused below still closes it.
    ClosePopup(true, nullptr);
    if (suggestion.empty() || !IsValidEmail(email) || user == nullptr || network == nullptr) {
        return;
    }
    network->SendSupport(email, TicketContent(suggestion, user->GetUserId(), user->GetNickname()), nullptr);
}

void SuggestionPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, nullptr);
}

}  // namespace quendle

#pragma once

#include <string>

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace quendle {

class UserController;

// A support ticket: an e-mail address and a suggestion, sent to the backend's support
// operation with the player's id and nickname.
class SuggestionPopup final : public Popup {
public:
    static constexpr const char* TemplateName = "SuggestionPopup";

    engine::ObjectRef<engine::InputField> EmailInputField;
    engine::ObjectRef<engine::InputField> SuggestionInputField;
    engine::ObjectRef<engine::Button> SendButton;

    // TextPatterns::IsEmail.
    static bool IsValidEmail(const std::string& email);
    // The ticket's text: the suggestion, then the player's id and nickname.
    static std::string TicketContent(const std::string& suggestion, const std::string& userId,
                                     const std::string& nickname);

    void Start() override;
    void OnTextUpdated();
    void OnSendButtonClicked();
    void OnCloseButtonClicked();

private:
    engine::ObjectRef<UserController> _userController;
};

}  // namespace quendle

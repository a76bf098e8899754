#pragma once

#include <functional>
#include <string>

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace quendle {

class UserController;

// Choosing a nickname: letters and digits only, dropped from the end as they are typed (a paste
// keeps its longest valid beginning), at least three, stored through the profile.
class NicknamePopup final : public Popup {
public:
    static constexpr const char* TemplateName = "NicknamePopup";
    static constexpr const char* EmptyWarning = "Nickname cannot be empty!";
    static constexpr const char* ShortWarning = "At least 3 character needed!";
    static constexpr const char* InvalidWarning = "Invalid character!";

    engine::ObjectRef<engine::InputField> _nicknameInputField;
    engine::ObjectRef<engine::Text> _warningText;

    void Start() override;
    void ArrangePopup(PopupArgs& popupArgs) override;

    void OnNicknameInputFieldValueChanged(const std::string& text);
    void OnDoneClicked();
    void OnCloseButtonClicked();
    void Close();

private:
    void ShowWarning(const char* warning);

    std::function<void()> _onClose;
    engine::ObjectRef<UserController> _userController;
};

}  // namespace quendle

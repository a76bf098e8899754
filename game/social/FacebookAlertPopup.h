#pragma once

#include <string>

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class Text;
}

namespace quendle {

class FacebookController;
class PopupController;
class UserController;

// Asks whether to switch the game to the backend account a social login belongs to, showing that
// account's nickname and trophies. OK replaces the profile with that account's and restarts the
// game on it; close signs out of the social network, so the profile is not linked.
class FacebookAlertPopup final : public Popup {
public:
    static constexpr const char* TemplateName = "FacebookAlertPopup";

    engine::ObjectRef<engine::Text> NicknameText;
    engine::ObjectRef<engine::Text> TrophyText;

    void Start() override;
    void ArrangePopup(PopupArgs& popupArgs) override;
    void OnOkClicked();
    void OnCloseButtonClicked();

private:
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<FacebookController> _facebookController;
    // Held in memory only, never logged or shown; the access token is not needed here, so it is
    // not kept.
    std::string _userId;
    std::string _password;
    std::string _nickname;
    int _trophy = 0;
};

}  // namespace quendle

#pragma once

namespace quendle {

class PopupController;

// The account-switch alert of a social login, made in code, and the popup controller's name for it.
class FacebookAlertContent final {
public:
    static void Register(PopupController& popups);
};

}  // namespace quendle

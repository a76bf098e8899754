#pragma once

namespace quendle {

class PopupController;

// The social popup and its friend row, made in code, and the popup controller's name for it.
class SocialContent final {
public:
    static void Register(PopupController& popups);
};

}  // namespace quendle

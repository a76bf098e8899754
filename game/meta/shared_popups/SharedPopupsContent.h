#pragma once

namespace quendle {

class PopupController;

// The templates of the shared popups (message, settings, nickname, suggestion, no connection,
// privacy notice), registered in the controller's world and named on its fields.
class SharedPopupsContent final {
public:
    static void Register(PopupController& popups);
};

}  // namespace quendle

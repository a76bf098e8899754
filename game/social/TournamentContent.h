#pragma once

namespace quendle {

class PopupController;

// The tournament popup and its standings row, made in code, and the popup controller's name
// for the popup.
class TournamentContent final {
public:
    static void Register(PopupController& popups);
};

}  // namespace quendle

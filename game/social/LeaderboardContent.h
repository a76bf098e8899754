#pragma once

namespace quendle {

class PopupController;

// The leaderboard popup and its list place, made in code, and the popup controller's name for it.
class LeaderboardContent final {
public:
    static void Register(PopupController& popups);
};

}  // namespace quendle

/*
 * Declares the popup around the leaderboard panel, which keeps the close callback and the
 * controllers it looks up in Start.
 */
#pragma once

#include <functional>

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"

namespace quendle {

class PopupController;
class RankingController;
class SessionDataController;
class UserController;

// The global and local leaderboards in two tabs; the rows are PanelLeaderboard's.
class LeaderboardPopup final : public Popup {
public:
    static constexpr const char* TemplateName = "LeaderboardPopup";
    // Worth of one level in the total score, so a level counts more than any high score below
    // 10,000.
    static constexpr int LevelWeight = 10'000;

    void Start() override;
    void ArrangePopup(PopupArgs& popupArgs) override;
    void OnCloseButtonClicked();

private:
    // Set by ArrangePopup and handed to ClosePopup when the close button is clicked.
    std::function<void()> _onClose;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<RankingController> _rankingController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
};

}  // namespace quendle

#pragma once

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class UserController;

// The end of an endless run: the score and the best score, with a badge while the total score
// has moved since the leaderboard was last seen. Replay plays again (through the life popup
// without lives), close goes to the menu, the leaderboard comes back to this screen.
class InfinityLevelEndPopup final : public Popup {
public:
    static constexpr float RankUpBobHeight = 5.0f;
    static constexpr float RankUpBobSeconds = 0.6f;

    engine::ObjectRef<engine::Text> _currentScoreText;
    engine::ObjectRef<engine::Text> _bestScoreText;
    engine::ObjectRef<engine::RectTransform> _leaderboardRankUp;

    void ArrangePopup(PopupArgs& popupArgs) override;
    void OnLeaderboardButtonClicked();
    void OnReplayButtonClicked();
    void OnCloseButtonClicked();
    void ShowLeaderboardRankUp();
    bool CheckLeaderboardRankUpShowRequirement() const;
    void HideLeaderboardRankUp();

    int Score() const { return _score; }

private:
    engine::ObjectRef<UserController> _userController;
    int _score = 0;
    bool _leaving = false;
};

}  // namespace quendle

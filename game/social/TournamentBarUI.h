#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/records/TournamentPopupStates.h"
#include "game/records/TournamentReward.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class AudioController;
class GoldBarUI;
class PopupController;
class SessionDataController;
class TournamentController;
class UserController;

// The menu's tournament button: join, running with a countdown, or finished; it flies the last
// level's bricks in, opens the tournament popup (the nickname popup first once a run while the
// nickname is a generated one) and, after a claim, lets the gold bar fly the won gold in.
class TournamentBarUI final : public engine::Component {
public:
    static constexpr int MaxBrickIcons = 5;
    static constexpr float IconSpread = 20.0f;

    // Scene data.
    engine::ObjectRef<engine::Button> _tournamentBarButton;
    engine::ObjectRef<GoldBarUI> _goldBarUI;
    engine::ObjectRef<engine::Text> _activeStateText;
    engine::ObjectRef<engine::Text> _inactiveStateText;
    engine::ObjectRef<engine::GameObject> _activeStateParent;
    engine::ObjectRef<engine::GameObject> _inactiveStateParent;
    engine::ObjectRef<engine::GameObject> _lockedStateParent;
    engine::ObjectRef<engine::RectTransform> _tournamentWarning;
    engine::ObjectRef<engine::RectTransform> _tournamentRankUp;
    engine::ObjectRef<engine::GameObject> _collectBrickItemParent;
    engine::ObjectRef<engine::GameObject> _collectBrickItemContainer;
    // One icon template per icon index, at least MaxBrickIcons.
    std::vector<std::string> _collectBrickItems;

    void Start() override;
    void OnDestroy() override;

    void OnTournamentButtonClicked();
    TournamentPopupStates GetTournamentPopupState() const;
    void CollectBrick(int brickAmount);
    const std::optional<TournamentReward>& ClaimedTournamentReward() const {
        return _claimedTournamentReward;
    }

private:
    void InitializeVariables();
    void ArrangeAppropriateUI();
    void RegisterEvents();
    void UnregisterEvents();
    void UpdateTournamentBarUI();
    void StartCountdown();
    void StopCountdown();
    engine::Routine Countdown();
    void SetTournamentBarButtonStatus(bool status);
    void ShowTournamentWarning();
    void HideTournamentWarning(bool closeWithAnim);
    void HideTournamentRankUp(bool closeWithAnim);
    void ShowTournamentPopup();
    engine::Routine FlyBricks(int brickAmount);
    void BrickArrived(engine::GameObject& icon, int iconCount);
    void OnTournamentJoined();
    void OnTournamentRewardClaimed(const TournamentReward& reward);
    void OnTournamentPopupClosed();

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<AudioController> _audioController;
    engine::ObjectRef<TournamentController> _tournamentController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
    std::optional<TournamentReward> _claimedTournamentReward;
    engine::RoutineHandle _countdown;
    engine::EventToken _joinedToken;
    bool _subscribed = false;
    engine::Vector3 _buttonScale{1.0f, 1.0f, 1.0f};
    int _bricksLanded = 0;
};

}  // namespace quendle

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"
#include "game/gameplay/LevelResultChoice.h"

namespace quendle {

class AnalyticsController;
class AudioController;
class BallVolley;
class GamePlaySceneController;
class GameplayBrickBarUI;
class LevelController;
class LifeController;
class PopupController;
class SessionDataController;
class UserController;

// The ends of a level in the gameplay scene: the win (the profile's side, then the result
// popups), the fail (the no-moves offer, then the laser-rush offer or the failed popup) and the
// end of an endless run. Without a popup the game moves on by itself as its button would.
class LevelEndFlow final : public engine::Component {
public:
    static constexpr double FailPopupDelaySeconds = 0.15;
    // Without the level-end popups the game moves on by itself after this much real time, as
    // their buttons would.
    static constexpr double NoPopupMoveOnSeconds = 1.0;

    // Scene data.
    engine::ObjectRef<::quendle::GamePlaySceneController> GamePlaySceneController;
    engine::ObjectRef<::quendle::BallVolley> BallVolley;
    engine::ObjectRef<::quendle::LevelController> LevelController;
    engine::ObjectRef<::quendle::GameplayBrickBarUI> GameplayBrickBarUI;

    void Awake() override;

    // The field's ends of a level.
    void OnLevelCompleted();
    void OnLevelFailed();
    // The score and the whole seconds of real time the endless run lasted.
    void OnInfiniteLevelEnd(int score, int time);

    int ConsecutiveFailAmountInLevel() const { return _consecutiveFailAmountInLevel; }
    // The choice made by the last finished level; none before.
    const std::optional<LevelResultChoice>& LastResultChoice() const { return _lastResultChoice; }

    // The difficulty tier after a win in subscription-popup group 2: half of it, rounded up, after
    // a loss on the level; one more otherwise.
    static int NextDifficultyTier(int tier, int lostCount);

private:
    // True when the popup controller is there and has the template of that kind.
    bool HasPopup(std::string PopupController::*kind) const;
    engine::Routine MoveOnWithoutPopup(std::string sceneName, std::string why);
    // The profile's side of a won level: the life back, the tries reset, the next level and, in
    // subscription-popup group 2, the difficulty tier.
    void StoreWin();
    void FinishLevel();
    void SendLevelEndEvent(bool success);
    engine::Routine FinishLevelEnumerator();
    void ShowResultPopup();
    void ShowBrickPopup(std::function<void()> onClose);
    void ShowNoMovesPopup(std::function<void()> onContinue, std::function<void()> onGiveUp);
    // Giving up the no-moves offer: the laser-rush offer when the attempt has one, else the
    // failed popup.
    void GiveUpLevelFailed(std::function<void()> onContinue);
    void DeclineLevelFailed();
    // The scene a replay opens: this level's scene again while a life is left, else the menu.
    std::string ReplayScene() const;
    void ShowInfinityLevelEndPopup(int score);

    engine::ObjectRef<AudioController> _audioController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<LifeController> _lifeController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
    engine::ObjectRef<AnalyticsController> _analyticsController;

    int _consecutiveFailAmountInLevel = 0;
    bool _isInfiniteReviveUsed = false;
    std::optional<LevelResultChoice> _lastResultChoice;
    engine::EventToken _finishToken;
};

}  // namespace quendle

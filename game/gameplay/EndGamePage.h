/*
 * Declares a result page component: public references to its texts, buttons and groups, one show
 * call for a finished campaign level and another for an endless score, plus click handlers. The
 * next-level countdown is a routine whose handle stays in the page, because starting and stopping
 * it are separate calls.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/meta/popups/LevelEndPopupType.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class LevelController;

// A full-page form of the level-end screens, with an endless variant, for scene content to
// show; the level-end flow uses the popups instead. Showing it books the level's destroyed
// bricks once, as leaving the level would.
class EndGamePage final : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.2f;
    static constexpr int CountdownSeconds = 5;

    // The field has the same name as its type, so the type is written with its full namespace;
    // inside this class the bare name means the field.
    engine::ObjectRef<::quendle::LevelController> LevelController;
    engine::ObjectRef<engine::CanvasGroup> _canvasGroup;
    engine::ObjectRef<engine::GameObject> _goldBarUI;
    engine::ObjectRef<engine::GameObject> _lifeBarUI;
    engine::ObjectRef<engine::GameObject> _reachLevelQuestUI;
    engine::ObjectRef<engine::GameObject> _destroyBricksQuestUI;
    engine::ObjectRef<engine::Text> _levelHeaderText;
    engine::ObjectRef<engine::Text> _infinityHeaderText;
    engine::ObjectRef<engine::Button> _homeButton;
    engine::ObjectRef<engine::Button> _nextButton;
    engine::ObjectRef<engine::Button> _replayButton;
    engine::ObjectRef<engine::Button> _infinityPlayButton;
    engine::ObjectRef<engine::RectTransform> _leaderboardRankUp;
    engine::ObjectRef<engine::Text> _nextLevelCountdownText;
    engine::ObjectRef<engine::GameObject> _levelResultRectTransform;
    engine::ObjectRef<engine::GameObject> _infinityResultRectTransform;

    // The caller passes in the outcome and the level, so one page can serve several kinds of
    // ending.
    void ShowLevelEndGamePage(LevelEndPopupType levelEndPopupType, int currentLevel);
    void ShowInfinityEndGamePage(int currentScore);
    void StartNextLevelCountdownCoroutine();
    void StopNextLevelCountdownCoroutine();
    void SetLevelButtonsStatus(bool status);
    void SetTopBarItemsStatus(bool status);
    void ShowLeaderboardRankUp();
    // Const, so asking leaves the page's own fields unchanged; showing and hiding are separate
    // calls.
    bool CheckLeaderboardRankUpShowRequirement() const;
    void HideLeaderboardRankUp();

    void OnHomeButtonClicked();
    void OnReplayButtonClicked();
    void OnNextButtonClicked();
    void OnInfinityPlayButtonClicked();
    void OnLeaderboardButtonClicked();

private:
    void Prepare();
    void FadeIn();
    engine::Routine NextLevelCountdown();

    // Kept as a member because a local handle would be lost when the starting call returns.
    engine::RoutineHandle _nextLevelCounterCoroutine;
};

}  // namespace quendle

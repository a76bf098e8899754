#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/board/LevelDTO.h"

namespace quendle {

class NetworkController;
class RankController;
class SyncController;
class TutorialController;
class UserController;

// Starts a campaign level for the menu: notes the level being started, marks the profile as in a
// level and opens "GameplayScene" through the scene loader. The level that is played is the
// profile's, chosen by the gameplay scene; the number passed here does not choose it. The lives
// check is the callers'. It also carries the operations of a first-gameplay tutorial and of an
// arena match result, which nothing in the game's flow calls.
class MatchMakingController final : public engine::Component {
public:
    static constexpr const char* TutorialLevelResource = "Levels/TutorialLevel";
    static constexpr const char* LevelResourcePrefix = "Levels/Level";
    static constexpr int WinTrophies = 20;
    static constexpr int SecondPlaceTrophies = 10;
    static constexpr int ThirdPlaceTrophies = -10;
    static constexpr int LastPlaceTrophies = -20;
    static constexpr int Places = 4;

    bool IsPlayingTutorialLevel = false;

    void Start() override;

    void StartMatch(int levelId);
    void StartFirstGameplayTutorial();
    void LoadTutorialLevel();
    void LoadLevel(int levelId);
    // The template name of the level object last loaded, or empty.
    const std::string& GetLoadedLevel() const { return _loadedLevel; }
    // The next StartMatch does nothing but clear this.
    void CancelFirstMatchWillStart() { _matchCanceled = true; }
    // Books an arena result for place 1 to 4; another place is refused with an error line.
    // `record`, `time` and `carId` are not used.
    void OnMatchEnded(int myOrder, bool isVideoWatched, const std::string& record, int time, int carId);
    // The trophy count after a match finished in that place (the win streak changes too, unsaved).
    int CalculateTrophy(int myOrder);

    const LevelDTO& LevelInfo() const { return _levelInfo; }
    int LastPlayedLevelId() const { return _lastPlayedLevelId; }
    bool IsMatchCanceled() const { return _matchCanceled; }

private:
    void TakeReferences();
    void OpenGameplayScene();

    engine::ObjectRef<SyncController> _syncController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<RankController> _rankController;
    engine::ObjectRef<TutorialController> _tutorialController;
    std::string _loadedLevel;
    LevelDTO _levelInfo;
    int _lastPlayedLevelId = 0;
    bool _matchCanceled = false;
};

}  // namespace quendle

#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "game/startup/LoadingUI.h"

namespace quendle {

class AnalyticsController;
class ConfigController;
class FacebookController;
class MatchMakingController;
class NetworkController;
class SceneLoadingController;
class SyncController;
class TimeController;
class TutorialController;
class UserController;

// The start sequence of "StarterScene": once the locator is awake it brings up the back-end
// client and the profile, and when the profile is ready it lets two frames pass, starts the
// profile sync, counts the session, clears what start-up left behind, waits a quarter second of
// game time and opens "MenuScene", once.
class StarterSceneController final : public engine::Component {
public:
    static constexpr double MenuDelaySeconds = 0.25;

    engine::ObjectRef<::quendle::LoadingUI> LoadingUI;

    void Start() override;
    // The completion of the profile's set-up.
    void OnUserReady();

private:
    engine::Routine OpenMenuWhenReady();
    void InitNetwork();
    void InitUser();
    void InitSync();
    void CountSession();
    void OpenMenuScene();
    // The engine's unload of what nothing references any more.
    static engine::AsyncOperation UnloadUnusedAssets();

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<FacebookController> _facebookController;
    engine::ObjectRef<SyncController> _syncController;
    engine::ObjectRef<MatchMakingController> _matchMakingController;
    engine::ObjectRef<AnalyticsController> _analyticsController;
    engine::ObjectRef<TimeController> _timeController;
    engine::ObjectRef<ConfigController> _configController;
    engine::ObjectRef<TutorialController> _tutorialController;
    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<SceneLoadingController> _sceneLoadingController;
    bool _userReady = false;
};

}  // namespace quendle

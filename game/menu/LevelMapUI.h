#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace engine {
class RectTransform;
}

namespace velto {
class VeltoVerticalScrollRectPoolController;
}

namespace quendle {

class AudioController;
class LifeController;
class MatchMakingController;
class PopupController;
class SessionDataController;
class UserController;

// The scrolling map of the campaign's levels in the menu. It sizes itself to the menu's
// reference area one frame after it starts and opens the recycling list at the player's level;
// pressing an unlocked cell starts the current level, as the menu's play button does.
class LevelMapUI final : public engine::Component {
public:
    static constexpr float _levelsWithMapRectTransformDefaultHeight = 394.0f;
    static constexpr float _menuReferenceDragAreaRectTransformDefaultHeight = 600.0f;

    engine::ObjectRef<velto::VeltoVerticalScrollRectPoolController> _levelScrollRect;
    engine::ObjectRef<engine::RectTransform> _menuReferenceDragArea;
    engine::ObjectRef<engine::RectTransform> _levelsWithMapRectTransform;

    void Start() override;
    void OnDestroy() override;

    // Opens the life popup when no life is left; otherwise notes the pressed level and starts the
    // profile's current level.
    void OnLevelMapItemButtonClicked(int level);
    void InitializeLevelMap();

private:
    engine::Routine SizeAndInitialize();

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<AudioController> _audioController;
    engine::ObjectRef<LifeController> _lifeController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<MatchMakingController> _matchMakingController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
};

}  // namespace quendle

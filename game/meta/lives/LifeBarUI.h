#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/meta/popups/ShowLifePopupLocations.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class AudioController;
class LifeController;
class PopupController;
class TimeController;

// The lives widget of the top bar: the number of lives (or the infinite icon), the countdown to
// the next life or to the end of infinite lives, or "FULL", refreshed once a second of real time.
// A reward that grants lives plays a fly-in of hearts; while the bar is frozen the refresh leaves
// the number and the icon alone, so that the fly-in counts up from the old value.
class LifeBarUI final : public engine::Component {
public:
    static constexpr const char* FullText = "FULL";
    static constexpr int DefaultNextLifeSeconds = 1800;

    engine::ObjectRef<engine::RectTransform> _lifeImageRectTransform;
    engine::ObjectRef<engine::Text> _lifeAmountText;
    engine::ObjectRef<engine::Text> _lifeDescText;
    engine::ObjectRef<engine::Text> _collectLifeAmountText;
    engine::ObjectRef<engine::GameObject> _lifeInfiniteImage;
    engine::ObjectRef<engine::Button> _lifeAddButton;
    engine::ObjectRef<engine::GameObject> _collectLifeItemParent;
    engine::ObjectRef<engine::GameObject> _collectLifeItemContainer;
    std::string _collectLifeItemPrefab;
    std::string _collectInfiniteLifeItemPrefab;

    void Start() override;

    // The fly-in for lives the caller has already granted; 0 or less only clears the freeze.
    void CollectLife(int lifeAmount);
    // The fly-in for infinite-life minutes already granted; 0 or less only clears the freeze.
    void CollectInfiniteLife(int infiniteLifeRewardMinutes);
    void SetLifeBarFreezeStatus(bool freezed) { _lifeBarFreezed = freezed; }
    bool IsLifeBarFreezed() const { return _lifeBarFreezed; }
    // Opens the life popup from `location`, with no actions.
    void OnLifeButtonClicked(ShowLifePopupLocations location);
    void UpdateLifeVariables();
    void InitializeVariables() { UpdateLifeVariables(); }
    void StartLifeCheckCoroutine();

private:
    engine::Routine LifeCheck();
    void ShowPlusText(const std::string& text);
    engine::Routine FlyHearts(int lifeAmount);
    void LaunchIcon(const std::string& templateName, engine::Vector3 localStart, bool infinite);
    void IconArrived(engine::GameObject& icon, bool infinite);
    void FinishFlyIn();
    void SetAmount(int amount);

    engine::ObjectRef<LifeController> _lifeController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<TimeController> _timeController;
    engine::ObjectRef<AudioController> _audioController;
    bool _lifeBarFreezed = false;
    // The fly-in in progress: the number shown so far, icons still in the air, the heart's scale.
    int _shownLife = 0;
    int _iconsFlying = 0;
    engine::Vector3 _heartScale{1.0f, 1.0f, 1.0f};
};

}  // namespace quendle

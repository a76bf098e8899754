#pragma once

#include "engine/core/Component.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace NorvoExternals::NorvoGameEconomics {

// A rewarded-ad button for the add-on's screens: enabled while an ad is ready (always in
// development mode), its toggle showing a loading state otherwise; a tap goes to the screen
// shown last.
class NorvoRewardedButton final : public engine::Component {
public:
    static constexpr const char* LOG_TAG = "[Norvo_Rewarded_Button]";

    engine::Toggle* _loadingToggle = nullptr;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetRewardedButtonInteractability();
    void OnRewardedButtonClicked();

private:
    engine::Button* GetRewardedButton();
    engine::Routine WaitForInit();

    engine::Button* _rewardedButton = nullptr;
    engine::EventToken _loadedListener;
    engine::EventToken _failedListener;
};

}  // namespace NorvoExternals::NorvoGameEconomics

#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quendle {

class AudioController;
class PopupController;
class RankController;
class UserController;

// The menu's arena badge: the player's arena with its name, pressed down while held, and the
// arena information on a click.
class RankButton final : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    static constexpr float PressedScale = 0.95f;
    static constexpr float PressSeconds = 0.1f;

    engine::ObjectRef<engine::Image> RankImage;
    engine::ObjectRef<engine::Image> RankProgress;
    engine::ObjectRef<engine::Text> RankName;

    void Start() override;
    void OnPointerDown(engine::PointerEventData&) override { OnPointerDown(); }
    void OnPointerUp(engine::PointerEventData&) override { OnPointerUp(); }

    void OnPointerDown();
    void OnPointerUp();
    void OnClick();
    // The fill at `oldProgress`, then after 0.25 s to `newProgress` over 1 s; no caller.
    void ArrangeProgress(float oldProgress, float newProgress, std::function<void()> onComplete);
    void ArrangeProgress(float progressAmount);

private:
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<RankController> _rankController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<AudioController> _audioController;
    engine::TweenHandle _pressAnimation;
};

}  // namespace quendle

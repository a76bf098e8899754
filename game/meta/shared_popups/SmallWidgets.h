#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace quendle {

// Moves a button's icon down while the button is held.
class UIButtonIconPosition final : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler {
public:
    engine::ObjectRef<engine::RectTransform> iconTransform;
    engine::ObjectRef<engine::Image> iconImage;
    engine::Vector2 anchoredPositionNormal;
    engine::Vector2 anchoredPositionPressed;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    bool _pressed = false;
};

// Shifts a widget on screens narrower than a width-to-height ratio.
class AspectRatioUIArranger final : public engine::Component {
public:
    float MinAspectRatio = 0.0f;
    engine::Vector2 Offset;

    void Awake() override;
};

// Turns about its own axis at 90 degrees a second of game time.
class UIRewardEntryBurstEffect final : public engine::Component {
public:
    static constexpr float DegreesPerSecond = 90.0f;

    void Update() override;
};

// Starts the clock animation on a whole second of real time, 0.2 s early, so every clock on
// screen ticks together.
class ClockUI final : public engine::Component {
public:
    static constexpr double Lead = 0.2;

    engine::ObjectRef<engine::Animator> ClockAnimator;

    void Start() override;
    // What is left of the current real-time second before the animation starts (0 when the lead
    // is already past).
    static double WaitBeforePlay(double realtime);

private:
    engine::Routine PlayOnTheSecond();
};

// The rate-us popups' animated parts start at full size.
class UIRateUsPopupAnimations final : public engine::Component {
public:
    engine::ObjectRef<engine::RectTransform> iconTransform;
    engine::ObjectRef<engine::RectTransform> yesButtonTransform;
    engine::ObjectRef<engine::RectTransform> noButtonTransform;

    void Start() override;
};

class UIRateUsFeeedbackPopupAnimations final : public engine::Component {
public:
    engine::ObjectRef<engine::RectTransform> iconTransform;
    engine::ObjectRef<engine::RectTransform> okButtonTransform;

    void Start() override;
};

// Opens an address with the platform.
class URLOpener final : public engine::Component {
public:
    void OpenURL(const std::string& url);
};

// The rate-us buttons' store link: the game's page in the store, by the app's identifier.
class UIRateUsPopup final : public engine::Component {
public:
    static std::string StorePage();

    void OnRateUsAccepted();
    void OnRateUsRejected() {}
};

// A button's popup link of scene data; opening is left to the screens, so OpenPopup does nothing.
class UIPopupOpener final : public engine::Component {
public:
    std::string popupName;

    void OpenPopup() {}
};

// The tap-to-play hint keeps where it started; nothing moves it yet.
class UITapToPlayAnimation final : public engine::Component {
public:
    void Start() override;

    engine::RectTransform* StartRect() const { return _rectTransform.Get(); }
    engine::Vector3 StartLocalPosition() const { return _startLocalPosition; }

private:
    engine::ObjectRef<engine::RectTransform> _rectTransform;
    engine::Vector3 _startLocalPosition;
};

}  // namespace quendle

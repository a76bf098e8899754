#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
class RectTransform;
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

}  // namespace quendle

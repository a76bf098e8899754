#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace quendle {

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

// The rate-us buttons' store link: the game's page in the store, by the app's identifier.
class UIRateUsPopup final : public engine::Component {
public:
    static std::string StorePage();

    void OnRateUsAccepted();
    void OnRateUsRejected() {}
};

}  // namespace quendle

#pragma once

#include <memory>

#include "engine/core/ObjectRef.h"
#include "engine/sprite/Color.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace quendle {

// The result card of a purchase: "SUCCESS" or "FAIL" with the sprite and colour of each.
class PurchaseResponsePopup final : public Popup {
public:
    // Scene data.
    engine::ObjectRef<engine::Text> PurchaseResponseText;
    engine::ObjectRef<engine::Image> PurchaseResponseImage;
    std::shared_ptr<const engine::Sprite> SuccessSprite;
    std::shared_ptr<const engine::Sprite> FailSprite;
    engine::Color SuccessColor = engine::Color::White();
    engine::Color FailColor = engine::Color::White();

    void ArrangePopup(PopupArgs& popupArgs) override;
    void OnCloseButtonClicked();
};

}  // namespace quendle

#pragma once

#include "engine/core/Component.h"
#include "framework/content/NorvoContentItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace norvo {

// A pop-up page showing a UI pop-up item: its icon, title, message and confirmation text.
class UIPopup final : public engine::Component {
public:
    void Show(const NorvoContentItem& pageItem);

    engine::Image* popupImage = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* messageText = nullptr;
    engine::Text* confirmationButtonText = nullptr;
};

}  // namespace norvo

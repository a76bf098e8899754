#pragma once

#include "engine/core/Component.h"
#include "framework/content/PayoutDrawTypes.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace norvo {

// A prize: hidden behind its placeholder until revealed with a drawn result.
class UIDailySpinPrizeEntry final : public engine::Component {
public:
    void Setup();
    void Reveal(const PayoutResult& result);

    engine::Image* prizeIcon = nullptr;
    engine::Text* prizeAmount = nullptr;
    engine::GameObject* hiddenIcon = nullptr;
};

}  // namespace norvo

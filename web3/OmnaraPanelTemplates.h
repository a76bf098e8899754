#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class TemplateRegistry;
}

namespace omnara {

// The SDK panel's templates built in code: the panel on its own canvas (the toggle button, the
// top-side widget and the collapsible panel with its six screens, card list and popups), one NFT
// card and one reward toast. The panel's view controller is the OmnaraViewController under the
// panel's root, on the child "Panel".
struct OmnaraPanelTemplates {
    static constexpr const char* Panel = "Omnara/OmnaraPanel";
    static constexpr const char* NftCard = "Omnara/NftCard";
    static constexpr const char* RewardToast = "Omnara/RewardToast";
    static constexpr const char* DefaultProfilePicture = "omnara/default_profile.png";
    // Over the game's scene canvases and under its popup canvas (100): a game popup is modal, and
    // the panel's toggle must not cover its buttons.
    static constexpr int SortingOrder = 90;
    static constexpr engine::Vector2 CardSize{280.0f, 360.0f};

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace omnara

#pragma once

#include <string>

#include "engine/core/Component.h"

namespace quendle {

// The forced-update screen: its button sends the player to the game's store page.
class UpdateBlockerUI final : public engine::Component {
public:
    // A store link in the platform's market scheme, from the settings.
    std::string StorePageUrl;

    void OnUpdateButtonClicked();
};

}  // namespace quendle

#pragma once

#include "game/gameplay/OmnaraWidgetBase.h"

namespace quendle {

// The web3 widget at the top of the menu and gameplay screens.
class OmnaraTopSideWidget final : public OmnaraWidgetBase {};

}  // namespace quendle

#pragma once

#include "engine/core/Component.h"

namespace norvo {

// Marks the game's settings button, behind which the UI module's sub-settings drawer lays itself out.
class UISettingsButton final : public engine::Component {};

}  // namespace norvo

#pragma once

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace quendle {

// Free gold every six hours. Only the event the menu listens to is here: true when a claim was
// granted (or had already been), false on any other answer. Nothing raises it in this build.
class FreeGoldController : public engine::Component {
public:
    engine::Event<bool> OnFreeGoldClaimed;
};

}  // namespace quendle

#pragma once

#include "engine/json/JsonValue.h"

namespace norvo {

// What the player-modelling module knows now, for a run's dump: every feature, the six ad-churn
// probabilities, the four models' results and the number of records per container. Reading the
// total revenue sends its tracking event, as any read does. Null without a running module.
engine::JsonValue MLDump();

}  // namespace norvo

#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the widgets below it to its rectangle: outside it they are neither drawn nor hit (the
// viewport of a scroll view).
class RectMask2D final : public Component {};

}  // namespace engine

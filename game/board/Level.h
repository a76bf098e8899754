#pragma once

#include "engine/core/Component.h"

namespace quendle {

// Marks a level object loaded from the resources; it has no behaviour of its own.
class Level final : public engine::Component {
public:
    int Id = 0;
    int Version = 1;
};

}  // namespace quendle

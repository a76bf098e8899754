#pragma once

#include "engine/core/Component.h"

namespace quendle {

// Keeps the object that carries it alive across scene loads.
class DontDestroy final : public engine::Component {
public:
    void Awake() override;
};

}  // namespace quendle

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "web3/OmnaraEvent.h"

namespace omnara {

// A panel button whose click sends one custom SDK analytics event with the scene's name and
// parameters.
class CustomUIEvent final : public engine::Component {
public:
    std::string _eventName;
    OmnaraEvent::CustomParameters _customEventParameters;

    void Awake() override;
};

}  // namespace omnara

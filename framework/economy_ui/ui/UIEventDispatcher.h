#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/core/UIEvent.h"

namespace norvo {

// Raises its configured UI event with its configured payload; bound to a scene button.
class UIEventDispatcher final : public engine::Component {
public:
    void DispatchUIEvent();

    UIEventType eventType = UIEventType::None;
    std::vector<std::string> eventData;
};

}  // namespace norvo

#pragma once

#include "engine/core/Component.h"
#include "framework/core/UIEvent.h"

namespace norvo {

// Listens to the rate-us button's UI event while it exists; opening a rating is not its job.
class UIRateUsButton final : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Open(const UIEventData& data);
};

}  // namespace norvo

#pragma once

#include "engine/core/Component.h"
#include "framework/content/NorvoContentItem.h"

namespace norvo {

// Remembers the UI panel item a panel was built from.
class UIPanelInfo final : public engine::Component {
public:
    ContentItemRef contentItem;
};

}  // namespace norvo

#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class RectTransform;
}

namespace quendle {

class CreateItem;

// The palette: at most one item selected, shown by the selection frame; a second press on the
// selected item deselects it.
class CreateModePanelUI final : public engine::Component {
public:
    engine::ObjectRef<CreateItem> _defaultSelectedCreateItem;
    engine::ObjectRef<engine::RectTransform> _createItemSelectRectTransform;

    CreateItem* CurrentSelectedCreateItem() const { return _currentSelectedCreateItem.Get(); }
    void SetCurrentSelectedCreateItem(CreateItem* item);

private:
    engine::ObjectRef<CreateItem> _currentSelectedCreateItem;
};

}  // namespace quendle

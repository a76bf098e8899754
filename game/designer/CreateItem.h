#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "game/board/BlockType.h"

namespace engine {
class Button;
}

namespace quendle {

class CreateModePanelUI;

// One palette button: the kind it places, or Empty to erase.
class CreateItem final : public engine::Component {
public:
    ::quendle::BlockType BlockType = ::quendle::BlockType::Empty;
    engine::ObjectRef<engine::Button> _createItemButton;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked();

private:
    engine::ObjectRef<CreateModePanelUI> _createModePanelUI;
    engine::EventToken _clickToken;
};

}  // namespace quendle

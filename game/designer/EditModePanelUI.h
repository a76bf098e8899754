#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class InputField;
}

namespace quendle {

class EditorUI;

// The edit tools: hit points for the selected bricks, and deselect all.
class EditModePanelUI final : public engine::Component {
public:
    engine::ObjectRef<::quendle::EditorUI> EditorUI;
    engine::ObjectRef<engine::InputField> NumberField;

    // A text that is not a whole int reads 0.
    static int ParseHealth(std::string_view text);

    void OnOkClicked();
    void OnDeselectAllClicked();
};

}  // namespace quendle

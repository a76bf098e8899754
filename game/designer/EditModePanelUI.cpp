/*
 * Turns the number field's text into hit points and hands them to the editor, which applies them
 * to its selected bricks.
 */
#include "game/designer/EditModePanelUI.h"

#include <charconv>

#include "engine/ui/InputField.h"
#include "game/designer/EditorUI.h"

namespace quendle {

int EditModePanelUI::ParseHealth(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the text: "12" gives 12, while "12a" or an overflowing number gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void EditModePanelUI::OnOkClicked() {
    const engine::InputField* field = NumberField.Get();
    ::quendle::EditorUI* editor = EditorUI.Get();
    // An empty field changes nothing, rather than setting 0.
    if (field == nullptr || editor == nullptr || field->GetText().empty()) {
        return;
    }
    editor->EditSelectedBricks(ParseHealth(field->GetText()));
}

void EditModePanelUI::OnDeselectAllClicked() {
    if (::quendle::EditorUI* editor = EditorUI.Get()) {
        editor->DeselectAllTiles();
    }
}

}  // namespace quendle

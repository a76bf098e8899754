/*
 * Keeps an editable string in step with the Text and placeholder that show it, and edits it from
 * the frame's typed input while focused. Text changes go through Apply, which limits, stores,
 * shows and then notifies. A click gives focus; Return, deselection or losing interactability ends
 * the edit and reports the final text.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

// Zero or less means no limit. Lowering the limit cuts the current text at once and notifies if
// that changed it.
void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    Apply(_text, true);
}

std::string InputField::Limited(const std::string& text) const {
    // Round trip through code points also replaces malformed UTF-8 from outside.
    std::u32string characters = DecodeUtf8(text);
    if (_characterLimit > 0 && characters.size() > static_cast<size_t>(_characterLimit)) {
        characters.resize(static_cast<size_t>(_characterLimit));
    }
    return EncodeUtf8(characters);
}

void InputField::SetText(const std::string& text) {
    Apply(text, true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Apply(text, false);
}

void InputField::Apply(const std::string& text, bool notify) {
    std::string limited = Limited(text);
    // Compares after limiting: with limit 5 and "hello", typing "x" yields "hello" again and
    // raises no event. It also ends the recursion when a listener sets the same text.
    if (limited == _text) {
        return;
    }
    _text = std::move(limited);
    ShowText();
    if (notify) {
        // Comes last, so listeners find the new text already stored and shown.
        _onValueChanged.Invoke(_text);
    }
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    ShowText();
}

void InputField::ShowText() const {
    if (Text* text = _textComponent.Get()) {
        text->SetText(_text);
    }
    if (Graphic* placeholder = _placeholder.Get()) {
        placeholder->SetEnabled(_text.empty());
    }
}

void InputField::ActivateInputField() {
    if (IsInteractable()) {
        _focused = true;
    }
}

void InputField::DeactivateInputField() {
    if (!_focused) {
        return;
    }
    // Cleared before the event, so a listener that causes another deactivation does not raise it
    // twice.
    _focused = false;
    _onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& data) {
    (void)data;
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    // Drops focus without raising the end-edit event.
    _focused = false;
}

void InputField::Update() {
    if (!_focused) {
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const std::string& typed = Input::InputString();
    if (!typed.empty()) {
        // Works on code points, so a backspace removes a whole multi-byte character rather than
        // one byte.
        std::u32string characters = DecodeUtf8(_text);
        for (char32_t c : DecodeUtf8(typed)) {
            // Backspaces apply in typing order: "ab\bc" adds "ac", with a single change event for
            // the frame.
            if (c == U'\b') {
                if (!characters.empty()) {
                    characters.pop_back();
                }
            } else if (c >= 0x20 && c != 0x7F) {
                characters.push_back(c);
            }
        }
        SetText(EncodeUtf8(characters));
    }
    // Checked after the typed text, so characters that arrive in the same frame as Return are part
    // of the reported result.
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
    }
}

}  // namespace engine

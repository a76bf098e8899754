#pragma once

#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

// A line of editable text. Setting the text from code raises onValueChanged like typing does,
// re-entrantly: a listener that rewrites the text (dropping a character it refuses) triggers a
// nested change event with the rewritten text. The character limit (0 = none) counts characters,
// not bytes, and also applies to text set from code. Clicking focuses the field; typed text goes
// in while focused; Return or focus moving elsewhere ends the edit (onEndEdit).
class InputField final : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    Event<std::string>& OnValueChanged() { return _onValueChanged; }
    Event<std::string>& OnEndEdit() { return _onEndEdit; }

    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);
    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply(const std::string& text, bool notify);
    std::string Limited(const std::string& text) const;
    void ShowText() const;

    std::string _text;
    int _characterLimit = 0;
    bool _focused = false;
    ObjectRef<Text> _textComponent;
    ObjectRef<Graphic> _placeholder;
    Event<std::string> _onValueChanged;
    Event<std::string> _onEndEdit;
};

}  // namespace engine

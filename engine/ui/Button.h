#pragma once

#include "engine/event/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Calls its click listeners when pressed and released over it while interactable.
class Button final : public Selectable,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    Event<>& OnClick() { return _onClick; }
    // A click from code: the same checks as a pointer click.
    void Press();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

private:
    Event<> _onClick;
};

}  // namespace engine

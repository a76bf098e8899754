#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch. Every change of the value raises onValueChanged, also a change made from
// code (screens rely on switching a tab off and on to refresh it); SetIsOnWithoutNotify is the
// quiet form. In a group, turning one on turns the others off.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& OnValueChanged() { return _onValueChanged; }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);
    // Shown while on (the check mark); hidden while off.
    void SetGraphic(Graphic* graphic);
    Graphic* GetGraphic() const;

    void OnPointerClick(PointerEventData& data) override;
    void OnDestroy() override;

private:
    void Apply(bool on, bool notify);
    void ShowGraphic() const;

    bool _isOn = false;
    ObjectRef<ToggleGroup> _group;
    ObjectRef<Graphic> _graphic;
    Event<bool> _onValueChanged;
};

}  // namespace engine

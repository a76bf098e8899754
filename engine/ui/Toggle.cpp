/*
 * Switches a value on or off, shows or hides the check graphic to match, and keeps the toggle's
 * group in step. Clicks and both setters go through Apply, which updates the value and graphic
 * before it tells the group and then the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::Group() const {
    return _group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    ToggleGroup* current = _group.Get();
    if (current == group) {
        return;
    }
    if (current != nullptr) {
        current->Unregister(*this);
    }
    _group = group;
    if (group != nullptr) {
        group->Register(*this);
        // A toggle that joins while on takes over at once: the group switches its other members
        // off.
        if (_isOn) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

Graphic* Toggle::GetGraphic() const {
    return _graphic.Get();
}

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}

// Silences this toggle's own event only; members that the group switches off in response still
// raise theirs.
void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::Apply(bool on, bool notify) {
    if (_isOn == on) {
        return;
    }
    // The last toggle that is on in a group that must keep one stays on.
    ToggleGroup* group = _group.Get();
    if (!on && group != nullptr && !group->AllowSwitchOff() && group->FirstActiveToggle() == this) {
        bool another = false;
        for (const Toggle* toggle : group->Toggles()) {
            another = another || (toggle != this && toggle->IsOn());
        }
        if (!another) {
            return;
        }
    }
    // Must be set before the group is told. The toggle being replaced then finds this one on and
    // passes the last-one check above.
    _isOn = on;
    ShowGraphic();
    if (on && group != nullptr) {
        group->NotifyToggleOn(*this);
    }
    if (notify) {
        _onValueChanged.Invoke(_isOn);
    }
}

void Toggle::ShowGraphic() const {
    if (Graphic* graphic = GetGraphic()) {
        graphic->SetEnabled(_isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    (void)data;
    if (IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::OnDestroy() {
    SetGroup(nullptr);
}

}  // namespace engine

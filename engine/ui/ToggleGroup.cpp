#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) {
        _toggles.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(_toggles, &toggle);
}

bool ToggleGroup::AnyTogglesOn() const {
    return FirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* toggle : _toggles) {
        if (toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allow = _allowSwitchOff;
    _allowSwitchOff = true;
    const std::vector<Toggle*> toggles = _toggles;
    for (Toggle* toggle : toggles) {
        toggle->SetIsOn(false);
    }
    _allowSwitchOff = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // A copy: listeners may move toggles between groups.
    const std::vector<Toggle*> toggles = _toggles;
    for (Toggle* other : toggles) {
        if (other != &toggle && other->IsOn()) {
            other->SetIsOn(false);
        }
    }
}

void ToggleGroup::OnDestroy() {
    const std::vector<Toggle*> toggles = _toggles;
    for (Toggle* toggle : toggles) {
        toggle->SetGroup(nullptr);
    }
}

}  // namespace engine

/*
 * Holds the member toggles and switches the others off when one turns on. Toggles join and leave
 * through SetGroup, which calls Register and Unregister. Switching a member off goes back through
 * Toggle::SetIsOn, so its graphic and event follow.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const ObjectRef<Toggle>& toggle : _toggles) {
        if (Toggle* live = toggle.Get()) {
            toggles.push_back(live);
        }
    }
    return toggles;
}

void ToggleGroup::Register(Toggle& toggle) {
    // Members destroyed before they ever woke never unregistered: drop them here.
    std::erase_if(_toggles, [](const ObjectRef<Toggle>& member) { return member.Get() == nullptr; });
    // Registering a member again changes nothing and keeps its place in the order.
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) {
        _toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(_toggles, [&toggle](const ObjectRef<Toggle>& member) {
        return member.Get() == nullptr || member.Get() == &toggle;
    });
}

bool ToggleGroup::AnyTogglesOn() const {
    return FirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allow = _allowSwitchOff;
    // Lifted for the loop, since otherwise the last toggle still on would refuse to go off. The
    // previous setting is put back afterwards.
    _allowSwitchOff = true;
    const std::vector<Toggle*> toggles = Toggles();
    for (Toggle* toggle : toggles) {
        toggle->SetIsOn(false);
    }
    _allowSwitchOff = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // A copy: listeners may move toggles between groups.
    const std::vector<Toggle*> toggles = Toggles();
    for (Toggle* other : toggles) {
        if (other != &toggle && other->IsOn()) {
            other->SetIsOn(false);
        }
    }
}

void ToggleGroup::OnDestroy() {
    // SetGroup(nullptr) calls back into Unregister, which erases from _toggles, so the loop must
    // run over a separate list.
    const std::vector<Toggle*> toggles = Toggles();
    for (Toggle* toggle : toggles) {
        toggle->SetGroup(nullptr);
    }
}

}  // namespace engine

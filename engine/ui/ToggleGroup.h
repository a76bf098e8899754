#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false, the one that is on cannot be
// switched off by the player.
class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    // The live member toggles, in the order they joined.
    std::vector<Toggle*> Toggles() const;
    bool AnyTogglesOn() const;
    Toggle* FirstActiveToggle() const;
    void SetAllTogglesOff();

    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // A member was switched on: switch the others off (each raising its own event).
    void NotifyToggleOn(Toggle& toggle);

    bool _allowSwitchOff = false;
    std::vector<ObjectRef<Toggle>> _toggles;
};

}  // namespace engine

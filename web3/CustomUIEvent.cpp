/*
 * Sends a custom analytics event when the Button on the same object is clicked.
 */
#include "web3/CustomUIEvent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace omnara {

void CustomUIEvent::Awake() {
    if (engine::Button* button = GetComponent<engine::Button>()) {
        // The fields are read at click time, not copied here.
        button->OnClick().Add(
            [this] { (void)OmnaraEvent::SendCustomEvent(_eventName, _customEventParameters); });
    }
}

}  // namespace omnara

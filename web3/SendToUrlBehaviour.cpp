/*
 * Subscribes to the sibling button's click at wake-up and picks the address by platform only when
 * the click comes.
 */
#include "web3/SendToUrlBehaviour.h"

#include "device/platform_info/DevicePlatform.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Display.h"

namespace omnara {

void SendToUrlBehaviour::Awake() {
    if (engine::Button* button = GetComponent<engine::Button>()) {
        button->OnClick().Add([this] {
            // Both fields are read per click, so addresses assigned after Awake still count.
            engine::Display::OpenURL(device::DevicePlatform::Current().IsAndroid() ? _urlToSendAndroid
                                                                                   : _urlToSendIOS);
        });
    }
}

}  // namespace omnara

#include "web3/ClickEventBehaviours.h"

namespace omnara {

void ClickEventBehaviour::Awake() {
    _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) {
        _listener = button->OnClick().Add([this] { _clicked.Invoke(); });
    }
}

void ClickEventBehaviour::OnDestroy() {
    if (engine::Button* button = _button.Get(); button != nullptr && _listener) {
        button->OnClick().Remove(*_listener);
    }
    _listener.reset();
}

}  // namespace omnara

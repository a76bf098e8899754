/*
 * Connects the SDK panel's buttons to their click events and keeps two of them enabled or disabled
 * as wallet state changes. The base Awake finds the button and hooks the click; derived classes
 * call it first, since SetInteractable does nothing until the button is known.
 */
#include "web3/ClickEventBehaviours.h"

#include "web3/OmnaraCallsController.h"
#include "web3/OmnaraController.h"

namespace omnara {

void ClickEventBehaviour::Awake() {
    _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) {
        _listener = button->OnClick().Add([this] { OnClicked(); });
    }
}

void ClickEventBehaviour::OnDestroy() {
    // The listener captures this object, so it must come off a button that is still there.
    if (engine::Button* button = _button.Get(); button != nullptr && _listener) {
        button->OnClick().Remove(*_listener);
    }
    _listener.reset();
    ListeningBehaviour::OnDestroy();
}

void ClickEventBehaviour::SetInteractable(bool interactable) const {
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(interactable);
    }
}

void ConnectWalletBehaviour::Awake() {
    ClickEventBehaviour::Awake();
    SetInteractable(OmnaraController::IsSocketConnected() && OmnaraController::AnySupportedWalletInstalled());
    Listen(OmnaraController::WalletPrepared,
           [this] { SetInteractable(OmnaraController::AnySupportedWalletInstalled()); });
    Listen(OmnaraController::SocketDisconnected, [this] { SetInteractable(false); });
}

void NftSelectionPanelBehaviour::Awake() {
    ClickEventBehaviour::Awake();
    SetInteractable(!OmnaraController::WalletData().WalletAddress.empty());
    // From the first count on, the count alone decides: 0 disables the button, 3 enables it.
    Listen(OmnaraCallsController::WalletNftCountReceived, [this](int count) { SetInteractable(count > 0); });
}

void ConnectWalletBehaviour::OnClicked() {
    // Disabled before the event is raised, so a handler that enables the button again is not
    // overruled.
    SetInteractable(false);
    ClickEventBehaviour::OnClicked();
}

}  // namespace omnara

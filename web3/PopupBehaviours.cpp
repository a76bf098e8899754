/*
 * Init wires a popup to its close button and to the SDK events that open or close it, while Open
 * and Close switch the object's active state and then announce the change through static events.
 * Neither checks the current state, so opening an open popup announces it again. Handlers are
 * added at each Init, which is why it must run once per popup.
 */
#include "web3/PopupBehaviours.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "web3/ClickEventBehaviours.h"
#include "web3/OvoLogger.h"

namespace omnara {

void PopupBaseBehaviour::Init() {
    if (engine::Button* close = _closeButton.Get()) {
        close->OnClick().Add(this, &PopupBaseBehaviour::Close);
    }
    OvoLogger::Log("[PopupBaseBehaviour] Popup Initialized:" + GetGameObject().Name() + ", Not Opened");
}

// Goes through the virtual Close, so shutdown announces a closing even for a popup that was not
// open, and an ErrorPopup raises its own closed event too.
void PopupBaseBehaviour::Dispose() {
    Close();
}

void PopupBaseBehaviour::Open() {
    GetGameObject().SetActive(true);
    PopupOpened.Invoke(*this);
    OvoLogger::Log("[PopupBaseBehaviour] Popup Opened:" + GetGameObject().Name());
}

void PopupBaseBehaviour::Close() {
    GetGameObject().SetActive(false);
    PopupClosed.Invoke(*this);
    OvoLogger::Log("[PopupBaseBehaviour] Popup Closed:" + GetGameObject().Name());
}

void NoSupportedWalletPopup::Init() {
    PopupBaseBehaviour::Init();
    Listen(OmnaraController::Error, [this](ErrorReason reason) {
        if (reason == ErrorReason::NoWallet) {
            Open();
        }
    });
}

void ErrorPopup::Init() {
    PopupBaseBehaviour::Init();
    Listen(OmnaraController::Error, [this](ErrorReason reason) {
        if (reason != ErrorReason::Other) {
            return;
        }
        if (engine::Text* description = _errorDescription.Get()) {
            description->SetText(Description);
        }
        Open();
    });
}

// The base announces PopupClosed first, so its listeners run before those of ErrorPopupClosed.
void ErrorPopup::Close() {
    PopupBaseBehaviour::Close();
    ErrorPopupClosed.Invoke();
}

void DisconnectWalletPopup::Init() {
    PopupBaseBehaviour::Init();
    Listen(DisconnectWalletBehaviour::DisconnectWalletClicked, [this] { Close(); });
}

void PopupOpenerBehaviour::Awake() {
    if (engine::Button* button = GetComponent<engine::Button>()) {
        button->OnClick().Add([this] {
            if (PopupBaseBehaviour* popup = _popupToOpen.Get()) {
                popup->Open();
            }
        });
    }
}

}  // namespace omnara

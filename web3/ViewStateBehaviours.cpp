/*
 * Sets each object's visibility from the wallet data, then hands it to a pair of events,
 * subscribing even after hiding the object because an event is what shows it again.
 */
#include "web3/ViewStateBehaviours.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "web3/OmnaraController.h"

namespace omnara {
namespace {

bool WalletAddressEmpty() {
    return OmnaraController::WalletData().WalletAddress.empty();
}

bool NftIsSelected() {
    // Needs a non-null record at all times; an empty id is what means no selection.
    return !OmnaraController::WalletData().SelectedNftData()->NftId.empty();
}

}  // namespace

void ActivateUponWalletConnect::Awake() {
    if (WalletAddressEmpty()) {
        GetGameObject().SetActive(false);
    }
    Follow(OmnaraController::WalletConnectedToPolygon, OmnaraController::WalletDisconnected, false);
}

void DeactivateUponWalletConnect::Awake() {
    GetGameObject().SetActive(WalletAddressEmpty());
    Follow(OmnaraController::WalletConnectedToPolygon, OmnaraController::WalletDisconnected, true);
}

void ActivateUponNftSelection::Awake() {
    GetGameObject().SetActive(NftIsSelected());
    // The end of the connection also serves as the end of the selection.
    Follow(OmnaraController::NftSelected, OmnaraController::WalletDisconnected, false);
}

void DeactivateUponNftSelection::Awake() {
    GetGameObject().SetActive(!NftIsSelected());
    Follow(OmnaraController::NftSelected, OmnaraController::WalletDisconnected, true);
}

}  // namespace omnara

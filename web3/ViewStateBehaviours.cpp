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
    return !OmnaraController::WalletData().SelectedNftData()->NftId.empty();
}

}  // namespace

void ActivateUponWalletConnect::Awake() {
    if (WalletAddressEmpty()) {
        GetGameObject().SetActive(false);
    }
    Listen(OmnaraController::WalletConnectedToPolygon,
           [this](const std::string&) { GetGameObject().SetActive(true); });
    Listen(OmnaraController::WalletDisconnected,
           [this](const std::string&) { GetGameObject().SetActive(false); });
}

void DeactivateUponWalletConnect::Awake() {
    GetGameObject().SetActive(WalletAddressEmpty());
    Listen(OmnaraController::WalletConnectedToPolygon,
           [this](const std::string&) { GetGameObject().SetActive(false); });
    Listen(OmnaraController::WalletDisconnected,
           [this](const std::string&) { GetGameObject().SetActive(true); });
}

void ActivateUponNftSelection::Awake() {
    GetGameObject().SetActive(NftIsSelected());
    Listen(OmnaraController::NftSelected,
           [this](const std::shared_ptr<NftData>&) { GetGameObject().SetActive(true); });
    Listen(OmnaraController::WalletDisconnected,
           [this](const std::string&) { GetGameObject().SetActive(false); });
}

void DeactivateUponNftSelection::Awake() {
    GetGameObject().SetActive(!NftIsSelected());
    Listen(OmnaraController::NftSelected,
           [this](const std::shared_ptr<NftData>&) { GetGameObject().SetActive(false); });
    Listen(OmnaraController::WalletDisconnected,
           [this](const std::string&) { GetGameObject().SetActive(true); });
}

}  // namespace omnara

/*
 * Holds the process-wide wallet state and turns changes of it into events. The setters only store
 * the address and chain id; Connected and Disconnected flip the connection flag at once and queue
 * the announcement, which reads the wallet when it runs.
 */
#include "web3/OmnaraController.h"

#include <utility>

#include "web3/MainThreadDispatcher.h"

namespace omnara {

WalletData& OmnaraController::WalletData() {
    // Made on the first call. Inside the class the plain name means this method, hence the
    // qualified type.
    static ::omnara::WalletData wallet;
    return wallet;
}

std::optional<engine::EventToken> OmnaraController::SubscribeToInit(std::function<void()> callback) {
    if (_isInitialized) {
        callback();
        return std::nullopt;
    }
    return Initialized.Add(std::move(callback));
}

void OmnaraController::CompleteInitialization() {
    // Set before the event, so a listener that calls SubscribeToInit from within it is served at
    // once.
    _isInitialized = true;
    Initialized.Invoke();
}

void OmnaraController::Connected(bool onPolygon) {
    _isConnected = true;
    MainThreadDispatcher::AddMainThreadCallback(
        [onPolygon] {
            // onPolygon was fixed when Connected was called, while the address and chain are read
            // now.
            const ::omnara::WalletData& wallet = WalletData();
            if (onPolygon) {
                WalletConnectedToPolygon.Invoke(wallet.WalletAddress);
            } else {
                WalletConnectedToNotPolygon.Invoke(wallet.WalletAddress, wallet.ConnectedChainId);
            }
        },
        0.0f, false);
}

void OmnaraController::Disconnected() {
    _isConnected = false;
    ClearSelectedNftData();
    MainThreadDispatcher::AddMainThreadCallback([] { WalletDisconnected.Invoke(WalletData().WalletAddress); },
                                                0.0f, false);
}

void OmnaraController::ClearSelectedNftData() {
    WalletData().SetSelectedNftData(std::make_shared<NftData>());
}

void OmnaraController::SetConnectedWalletAddress(std::string address) {
    WalletData().WalletAddress = std::move(address);
}

void OmnaraController::SetConnectedChainId(int chainId) {
    WalletData().ConnectedChainId = chainId;
}

bool OmnaraController::IsConnectedToPolygon() {
    return WalletData().ConnectedChainId == POLYGON_CHAIN_ID;
}

}  // namespace omnara

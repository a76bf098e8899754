#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace omnara {

// The wallet session's settings (assets/config/OmnaraWallet.json): the WalletConnect bridge, who
// the game is to the wallet, the wallet apps' store pages and the panel's link addresses.
struct OmnaraWalletSettings {
    static constexpr std::string_view SettingsName = "OmnaraWallet";

    // An http(s) or ws(s) address; http(s) is opened as ws(s).
    std::string bridgeUrl = "https://bridge.quendle.local";
    // The CAs trusted for a wss bridge (empty: the system store); certificates are always checked.
    std::string caFile;
    std::string peerName = "Quendle";
    std::string peerUrl = "https://quendle.local";
    std::string peerDescription = "Quendle";
    std::string metamaskStoreAndroid = "https://play.google.com/store/apps/details?id=io.metamask";
    std::string metamaskStoreIos = "https://apps.apple.com/app/metamask/id1438144202";
    std::string trustStoreAndroid =
        "https://play.google.com/store/apps/details?id=com.wallet.crypto.trustapp";
    std::string trustStoreIos = "https://apps.apple.com/app/trust-crypto-bitcoin-wallet/id1288339409";
    // Where the panel's get-an-NFT button sends the player, on Android and elsewhere (the
    // get-a-wallet button opens the MetaMask store page).
    std::string sendToUrlAndroid = "https://quendle.local/omnara";
    std::string sendToUrlIos = "https://quendle.local/omnara";

    QUENDLE_JSON_FIELDS(OmnaraWalletSettings, bridgeUrl, caFile, peerName, peerUrl, peerDescription,
                        metamaskStoreAndroid, metamaskStoreIos, trustStoreAndroid, trustStoreIos,
                        sendToUrlAndroid, sendToUrlIos)
};

}  // namespace omnara

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/EventToken.h"
#include "web3/IController.h"
#include "web3/NftData.h"

namespace omnara {

// Tells the ad-mediation SDK what the wallet did, as its targeting keywords: "Wallet_Connected"
// after a wallet connects on Polygon (or is restored), "Nft_Selected" after an NFT selection.
// Each replaces the whole list; a disconnect leaves it.
class OmnaraNorvoBridgeController final : public IController {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Init() override;
    void Dispose() override;

private:
    static void OnWalletConnectedToPolygon(const std::string& walletAddress);
    static void OnNftSelected(const std::shared_ptr<NftData>& nft);
    static void SetKeywords(std::vector<std::string> keywords);

    bool _isInitialized = false;
    std::optional<engine::EventToken> _walletConnected;
    std::optional<engine::EventToken> _nftSelected;
};

}  // namespace omnara

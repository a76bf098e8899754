#pragma once

#include <memory>
#include <string>

#include "engine/event/ConcurrentEvent.h"
#include "web3/NftData.h"

namespace omnara {

// The one record of the wallet session: the wallet's address, the session's chain and the NFT
// the player selected (never absent). Storing a selected NFT notifies "NftId" then
// "OwnerAddress", every time; the other writes notify nobody. Main thread, but listeners may be
// added and removed from any thread.
class WalletData {
public:
    WalletData() = default;
    WalletData(const WalletData&) = delete;
    WalletData& operator=(const WalletData&) = delete;
    virtual ~WalletData() = default;

    std::string WalletAddress;
    int ConnectedChainId = 0;

    // Listeners get the record and the name of the property that changed.
    engine::ConcurrentEvent<const WalletData&, const std::string&> PropertyChanged;

    const std::shared_ptr<NftData>& SelectedNftData() const { return _selectedNftData; }
    // The record is shared, not copied: changes to it are seen through here too.
    void SetSelectedNftData(std::shared_ptr<NftData> nft);

protected:
    virtual void OnPropertyChanged(const std::string& propertyName);

private:
    std::shared_ptr<NftData> _selectedNftData = std::make_shared<NftData>();
};

}  // namespace omnara

/*
 * Stores the selected NFT, putting a fresh record in place of null so readers can dereference it,
 * then raises both notices.
 */
#include "web3/WalletData.h"

#include <utility>

namespace omnara {

void WalletData::SetSelectedNftData(std::shared_ptr<NftData> nft) {
    _selectedNftData = nft != nullptr ? std::move(nft) : std::make_shared<NftData>();
    OnPropertyChanged("NftId");
    OnPropertyChanged("OwnerAddress");
}

void WalletData::OnPropertyChanged(const std::string& propertyName) {
    PropertyChanged.Invoke(*this, propertyName);
}

}  // namespace omnara

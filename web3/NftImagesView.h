#pragma once

#include <memory>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "web3/ListeningBehaviour.h"
#include "web3/NftData.h"

namespace velto {
class VeltoVerticalScrollRectPoolController;
}

namespace omnara {

class NftImageBehaviour;

// The list of the wallet's NFT cards, on the recycling list: as many loading cards as the
// refresh reports NFTs, then, once the data store has every balance, one filled card per NFT in
// the store's order, read left to right from the top; emptied when the wallet disconnects. Only
// the rows near the view exist; a card moved to another place shows that place's NFT. Main
// thread.
class NftImagesView final : public ListeningBehaviour {
public:
    // Makes the cards (its template and container) and places them.
    engine::ObjectRef<velto::VeltoVerticalScrollRectPoolController> _recyclingList;

    void Init();
    void Dispose();

    void OnWalletNftCountReceived(int count);
    void OnAllNftDatasUpdateCompleted(const std::vector<std::shared_ptr<NftData>>& nfts);

    // The place in the NFT order that a list position shows; -1 past either end.
    int NftIndexAt(int listIndex) const;
    // The NFT at a place in the NFT order; none while the cards are loading.
    std::shared_ptr<NftData> NftAt(int nftIndex) const;
    // The cards that show a place, in the NFT order.
    std::vector<NftImageBehaviour*> Cards() const;

private:
    void Clear();
    void CreateCards(int count);

    std::vector<std::shared_ptr<NftData>> _nftDatas;
    int _count = 0;
};

}  // namespace omnara

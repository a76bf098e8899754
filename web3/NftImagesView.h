#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "web3/ListeningBehaviour.h"
#include "web3/NftData.h"

namespace engine {
class GameObject;
}

namespace omnara {

class NftImageBehaviour;

// The list of the wallet's NFT cards: as many loading cards as the refresh reports NFTs, then,
// once the data store has every balance, one filled card per NFT in the store's order; emptied
// when the wallet disconnects. Main thread.
class NftImagesView final : public ListeningBehaviour {
public:
    // The card template's name and the container the cards are made under.
    std::string _nftImageBehaviour;
    engine::ObjectRef<engine::GameObject> _nftImageBehaviourParent;

    void Init();
    void Dispose();

    void OnWalletNftCountReceived(int count);
    void OnAllNftDatasUpdateCompleted(const std::vector<std::shared_ptr<NftData>>& nfts);
    const std::vector<engine::ObjectRef<NftImageBehaviour>>& Cards() const { return _nftImageBehaviours; }

private:
    void Clear();
    void CreateCards(int count);

    std::vector<engine::ObjectRef<NftImageBehaviour>> _nftImageBehaviours;
};

}  // namespace omnara

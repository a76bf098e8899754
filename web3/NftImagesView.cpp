/*
 * Keeps a recycling list of cards in step with _count and the records in _nftDatas. The events
 * registered in Init drive it: a bare count rebuilds the list with no records behind it, a
 * finished data update rebuilds it with them, and a wallet disconnect empties it. A rebuild runs
 * Clear and then CreateCards, which sizes the list in whole rows. NftIndexAt turns a list position
 * into a place in the NFT order, and NftAt turns that place into its record.
 */
#include "web3/NftImagesView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"
#include "web3/NftImageBehaviour.h"
#include "web3/OmnaraCallsController.h"
#include "web3/OmnaraController.h"
#include "web3/OmnaraDataController.h"
#include "web3/OvoLogger.h"

namespace omnara {

void NftImagesView::Init() {
    Listen(OmnaraDataController::AllNftDatasUpdateCompleted,
           [this](const OmnaraDataController::NftList& nfts) { OnAllNftDatasUpdateCompleted(nfts); });
    Listen(OmnaraCallsController::WalletNftCountReceived,
           [this](int count) { OnWalletNftCountReceived(count); });
    Listen(OmnaraController::WalletDisconnected, [this](const std::string&) { Clear(); });
}

void NftImagesView::Dispose() {
    StopListening();
}

void NftImagesView::OnWalletNftCountReceived(int count) {
    Clear();
    CreateCards(count);
}

void NftImagesView::OnAllNftDatasUpdateCompleted(const std::vector<std::shared_ptr<NftData>>& nfts) {
    Clear();
    // Clear empties _nftDatas, so the records are stored after it, and before CreateCards so that
    // they are in place when the list is set up.
    _nftDatas = nfts;
    CreateCards(static_cast<int>(nfts.size()));
}

int NftImagesView::NftIndexAt(int listIndex) const {
    const velto::VeltoVerticalScrollRectPoolController* list = _recyclingList.Get();
    if (list == nullptr || listIndex < 0) {
        return -1;
    }
    // The recycling list counts its rows from the bottom; the NFTs read from the top.
    const int columns = std::max(list->_itemSizePerColumn, 1);
    // Rounds up to whole rows. With 5 NFTs in 2 columns there are 3 rows: position 0 gives row 2
    // and NFT 4, position 1 gives 5, which is past the end and so -1, and position 4 gives NFT 0.
    const int rows = (_count + columns - 1) / columns;
    const int row = rows - 1 - listIndex / columns;
    const int nftIndex = row * columns + listIndex % columns;
    return row >= 0 && nftIndex < _count ? nftIndex : -1;
}

std::shared_ptr<NftData> NftImagesView::NftAt(int nftIndex) const {
    return nftIndex >= 0 && static_cast<std::size_t>(nftIndex) < _nftDatas.size() ? _nftDatas[nftIndex]
                                                                                  : nullptr;
}

std::vector<NftImageBehaviour*> NftImagesView::Cards() const {
    std::vector<NftImageBehaviour*> cards;
    if (const velto::VeltoVerticalScrollRectPoolController* list = _recyclingList.Get()) {
        for (const engine::ObjectRef<engine::RectTransform>& item : list->Items()) {
            NftImageBehaviour* card = item ? item->GetComponent<NftImageBehaviour>() : nullptr;
            if (card != nullptr && card->NftIndex() >= 0) {
                cards.push_back(card);
            }
        }
    }
    // Positions count rows from the bottom, so item order cannot stand in for NFT order.
    std::sort(cards.begin(), cards.end(), [](const NftImageBehaviour* a, const NftImageBehaviour* b) {
        return a->NftIndex() < b->NftIndex();
    });
    return cards;
}

void NftImagesView::Clear() {
    OvoLogger::Log("Clearing all nft behaviours");
    if (velto::VeltoVerticalScrollRectPoolController* list = _recyclingList.Get()) {
        for (const engine::ObjectRef<engine::RectTransform>& item : list->Items()) {
            if (NftImageBehaviour* card = item ? item->GetComponent<NftImageBehaviour>() : nullptr) {
                // The cards are reached through the list's items, so they are disposed before the
                // list is cleared.
                card->Dispose();
            }
        }
        list->Clear();
    }
    _nftDatas.clear();
    _count = 0;
}

void NftImagesView::CreateCards(int count) {
    velto::VeltoVerticalScrollRectPoolController* list = _recyclingList.Get();
    if (list == nullptr) {
        OvoLogger::LogError("NftImagesView", "No card list, no cards are made");
        return;
    }
    _count = std::max(count, 0);
    if (_count == 0) {
        return;
    }
    // Whole rows only: the places past the last NFT stay empty.
    const int columns = std::max(list->_itemSizePerColumn, 1);
    const int rows = (_count + columns - 1) / columns;
    // For 5 NFTs in 2 columns this is Setup(4, 6): 6 positions including the blank one, and 4 is
    // the position that NftIndexAt maps to NFT 0.
    list->Setup((rows - 1) * columns, rows * columns);
}

}  // namespace omnara

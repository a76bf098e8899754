#include "web3/NftImagesView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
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
    CreateCards(static_cast<int>(nfts.size()));
    for (std::size_t i = 0; i < nfts.size() && i < _nftImageBehaviours.size(); ++i) {
        if (NftImageBehaviour* card = _nftImageBehaviours[i].Get(); card != nullptr && nfts[i] != nullptr) {
            card->FillNftDetails(nfts[i]);
            card->GetGameObject().SetActive(true);
        }
    }
}

void NftImagesView::Clear() {
    OvoLogger::Log("Clearing all nft behaviours");
    for (const engine::ObjectRef<NftImageBehaviour>& card : _nftImageBehaviours) {
        if (NftImageBehaviour* behaviour = card.Get()) {
            behaviour->Dispose();
            GetWorld().Destroy(behaviour->GetGameObject());
        }
    }
    _nftImageBehaviours.clear();
}

void NftImagesView::CreateCards(int count) {
    engine::GameObject* parent = _nftImageBehaviourParent.Get();
    if (parent == nullptr) {
        OvoLogger::LogError("NftImagesView", "No card container, no cards are made");
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = GetWorld().Instantiate(_nftImageBehaviour, &parent->GetTransform());
        NftImageBehaviour* card = object != nullptr ? object->GetComponent<NftImageBehaviour>() : nullptr;
        if (card == nullptr) {
            OvoLogger::LogError("NftImagesView",
                                "The card template \"" + _nftImageBehaviour + "\" made no card");
            if (object != nullptr) {
                GetWorld().Destroy(*object);
            }
            return;
        }
        card->Init();
        object->SetActive(true);
        _nftImageBehaviours.emplace_back(card);
    }
}

}  // namespace omnara

#include "web3/NftImageBehaviour.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "web3/OmnaraController.h"

namespace omnara {
namespace {

void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* face = object.Get()) {
        face->SetActive(active);
    }
}

void SetText(const engine::ObjectRef<engine::Text>& text, const std::string& value) {
    if (engine::Text* label = text.Get()) {
        label->SetText(value);
    }
}

}  // namespace

void NftImageBehaviour::Init() {
    SetActive(_loading, true);
    SetActive(_loaded, false);
    Listen(OmnaraController::WalletDisconnected, [this](const std::string&) { OnWalletDisconnected(); });
    Listen(OmnaraController::NftSelected,
           [this](const std::shared_ptr<NftData>& nft) { OnNftSelected(nft); });
    _selectButton = GetComponent<engine::Button>();
}

void NftImageBehaviour::FillNftDetails(const std::shared_ptr<NftData>& nft) {
    SetActive(_loading, false);
    SetActive(_loaded, true);
    _nftData = nft;
    if (engine::RawImage* image = _nftRawImage.Get()) {
        image->SetTexture(nft->NftTexture);
    }
    if (engine::Button* button = _selectButton.Get()) {
        button->OnClick().Add(this, &NftImageBehaviour::NftSelectedBehaviour);
    }
    SetText(_nftBalanceText, nft->NftBalance());
    const int window = nft->RemainingRewardWindow();
    SetText(_remainingWindowText, (window > 1 ? "" : "<") + std::to_string(window) + "min");
    if (!nft->NftId.empty() && nft->NftId == OmnaraController::WalletData().SelectedNftData()->NftId) {
        NftSelectedBehaviour();
    }
    _initialized = true;
}

void NftImageBehaviour::NftSelectedBehaviour() {
    if (!_selected) {
        NftSelected.Invoke(_nftData);
    }
}

void NftImageBehaviour::OnNftSelected(const std::shared_ptr<NftData>& nft) {
    // Marks compare records, not ids: only the card holding the very record the root stored.
    _selected = nft != nullptr && nft == _nftData;
    SetActive(_selectionImage, _selected);
}

void NftImageBehaviour::OnWalletDisconnected() {
    if (engine::Button* button = _selectButton.Get()) {
        button->OnClick().Clear();
    }
    StopListening();
}

void NftImageBehaviour::Dispose() {
    StopListening();
}

}  // namespace omnara

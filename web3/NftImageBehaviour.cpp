/*
 * Fills one recyclable card of the NFT list and keeps its selection mark in step with the SDK.
 * Setup maps the card's place to an NFT through the parent view and shows the details, the loading
 * face, or nothing. A click only announces the record through NftSelected; the mark is set by
 * OnNftSelected, which follows OmnaraController's event. A wallet disconnect drops the listeners,
 * and the next Setup registers them again.
 */
#include "web3/NftImageBehaviour.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "web3/NftImagesView.h"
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
    ShowLoading();
    Listen(OmnaraController::WalletDisconnected, [this](const std::string&) { OnWalletDisconnected(); });
    Listen(OmnaraController::NftSelected,
           [this](const std::shared_ptr<NftData>& nft) { OnNftSelected(nft); });
    _listening = true;
    _selectButton = GetComponent<engine::Button>();
    // One click listener for the card's whole life: a recycled card is filled again and again.
    if (engine::Button* button = _selectButton.Get()) {
        button->OnClick().Add(this, &NftImageBehaviour::NftSelectedBehaviour);
    }
}

void NftImageBehaviour::Setup(int index) {
    if (!_listening) {
        Init();
    }
    const NftImagesView* view = GetComponentInParent<NftImagesView>(true);
    // A negative index, also used when there is no parent view, makes the card invisible and deaf
    // to clicks, while its object stays active.
    _nftIndex = view != nullptr ? view->NftIndexAt(index) : -1;
    ShowPlace(_nftIndex >= 0);
    if (std::shared_ptr<NftData> nft = view != nullptr ? view->NftAt(_nftIndex) : nullptr) {
        FillNftDetails(nft);
    } else {
        ShowLoading();
    }
}

void NftImageBehaviour::ShowLoading() {
    SetActive(_loading, true);
    SetActive(_loaded, false);
    SetActive(_selectionImage, false);
    // Without a record a click announces nothing, so a card that is still loading cannot be
    // selected.
    _nftData.reset();
    _selected = false;
    _initialized = false;
}

void NftImageBehaviour::ShowPlace(bool shown) {
    if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }
}

void NftImageBehaviour::FillNftDetails(const std::shared_ptr<NftData>& nft) {
    SetActive(_loading, false);
    SetActive(_loaded, true);
    _nftData = nft;
    if (engine::RawImage* image = _nftRawImage.Get()) {
        image->SetTexture(nft->NftTexture);
    }
    SetText(_nftBalanceText, nft->NftBalance());
    const int window = nft->RemainingRewardWindow();
    // A window of 5 reads "5min", a window of 1 reads "<1min".
    SetText(_remainingWindowText, (window > 1 ? "" : "<") + std::to_string(window) + "min");
    const std::shared_ptr<NftData>& selected = OmnaraController::WalletData().SelectedNftData();
    // Back at the record the root already holds (a card scrolled back into view): marked, not
    // announced again.
    OnNftSelected(selected);
    // When the card's record has the selected id but is another object, the pointers differ, the
    // card is still unmarked, and this announces the new record. The empty check keeps two records
    // without ids from matching.
    if (!nft->NftId.empty() && nft->NftId == selected->NftId) {
        NftSelectedBehaviour();
    }
    _initialized = true;
}

void NftImageBehaviour::NftSelectedBehaviour() {
    if (_nftData != nullptr && !_selected) {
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
        // Clears every listener on the button, the card's own included, so that Init, run again by
        // the next Setup, does not add a second one.
        button->OnClick().Clear();
    }
    StopListening();
    _listening = false;
}

void NftImageBehaviour::Dispose() {
    StopListening();
    _listening = false;
}

}  // namespace omnara

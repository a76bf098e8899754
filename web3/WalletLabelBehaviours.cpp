/*
 * Keeps the panel's texts and picture in step with the wallet session. Each Awake first shows the
 * value held in the shared wallet record, then registers listeners with Listen, since an event
 * raised before the object woke would otherwise be missed. After that the new values arrive as
 * event arguments and the record is not read again. Text and image references are looked up at
 * every use, so a missing target is skipped rather than dereferenced.
 */
#include "web3/WalletLabelBehaviours.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "web3/OmnaraController.h"
#include "web3/OmnaraDataController.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

void SetText(const engine::ObjectRef<engine::Text>& text, const std::string& value) {
    if (engine::Text* label = text.Get()) {
        label->SetText(value);
    }
}

// Dereferencing without a check relies on SetSelectedNftData replacing null with an empty record.
// The reference is to the record selected now, so use it at once and don't keep it.
const NftData& SelectedNft() {
    return *OmnaraController::WalletData().SelectedNftData();
}

}  // namespace

void WalletAddressBehaviour::Awake() {
    _walletAddressText = GetComponent<engine::Text>();
    SetText(_walletAddressText, OmnaraController::WalletData().WalletAddress);
    Listen(OmnaraController::WalletConnectedToPolygon,
           [this](const std::string& address) { SetText(_walletAddressText, address); });
}

void ConnectedWalletTextBehaviour::Awake() {
    SetText(_connectedWalletAddressText, OmnaraController::WalletData().WalletAddress);
    Listen(OmnaraController::WalletConnectedToPolygon,
           [this](const std::string& address) { SetText(_connectedWalletAddressText, address); });
    // The chain id is dropped because only the address is shown; without this listener the label
    // would go stale when a wallet connects on another chain.
    Listen(OmnaraController::WalletConnectedToNotPolygon,
           [this](const std::string& address, int) { SetText(_connectedWalletAddressText, address); });
}

void NftBalanceBehaviour::Awake() {
    _nftBalanceText = GetComponent<engine::Text>();
    UpdateNftKROBalance(SelectedNft().NftBalance());
    Listen(OmnaraController::NftSelected,
           [this](const std::shared_ptr<NftData>& nft) { UpdateNftKROBalance(nft->NftBalance()); });
    // The new balance comes as text with the event and goes straight to the label; the selected
    // NFT's own balance is not written here.
    Listen(OmnaraDataController::RewardsForLevelReceived,
           [this](const std::string& newBalance, const std::string&) { UpdateNftKROBalance(newBalance); });
}

void NftBalanceBehaviour::UpdateNftKROBalance(const std::string& balance) {
    OvoLogger::Log("Updating Wallet Balance:" + balance);
    SetText(_nftBalanceText, balance);
}

void SelectedNftUpdater::Awake() {
    Show(SelectedNft());
    Listen(OmnaraController::NftSelected, [this](const std::shared_ptr<NftData>& nft) { Show(*nft); });
}

void SelectedNftUpdater::Show(const NftData& nft) {
    const int window = nft.RemainingRewardWindow();
    SetText(_remainingWindowText, std::to_string(window) + " min");
    if (engine::Text* title = _remainingTitleText.Get()) {
        engine::Color color = title->GetColor();
        // A window of 0 gives an alpha of 100/255, about 0.39, while 1 or more restores 1.0, so a
        // label dimmed earlier recovers when another NFT is selected.
        color.a = window < 1 ? DimmedAlpha : 1.0f;
        title->SetColor(color);
        if (engine::Text* remaining = _remainingWindowText.Get()) {
            // The window text takes the title's whole colour, not just its alpha, and keeps its
            // own when there is no title.
            remaining->SetColor(color);
        }
    }
    SetText(_nftBalanceText, nft.NftBalance());
}

void ProfilePictureBehaviour::Awake() {
    _profilePictureImage = GetComponent<engine::Image>();
    // With no texture yet, the image keeps the sprite it already has; the default is first applied
    // by a later event.
    if (SelectedNft().NftTexture != nullptr) {
        ShowPicture(SelectedNft());
    }
    Listen(OmnaraController::NftSelected, [this](const std::shared_ptr<NftData>& nft) { ShowPicture(*nft); });
    Listen(OmnaraController::WalletDisconnected, [this](const std::string&) { ShowDefault(); });
}

void ProfilePictureBehaviour::ShowPicture(const NftData& nft) {
    engine::Image* image = _profilePictureImage.Get();
    if (image == nullptr) {
        return;
    }
    // An NFT whose picture was never fetched keeps the default rather than an empty sprite.
    if (nft.NftTexture == nullptr) {
        ShowDefault();
        return;
    }
    image->SetSprite(engine::Sprite::Create(nft.NftTexture, {0.5f, 0.5f}));
}

void ProfilePictureBehaviour::ShowDefault() {
    if (engine::Image* image = _profilePictureImage.Get()) {
        image->SetSprite(_defaultProfilePicture);
    }
}

}  // namespace omnara

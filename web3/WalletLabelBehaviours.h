#pragma once

#include <memory>
#include <string>

#include "engine/core/ObjectRef.h"
#include "web3/ListeningBehaviour.h"
#include "web3/NftData.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace omnara {

// Labels and pictures of the SDK panel that show the wallet and the selected NFT: each shows the
// current value when it wakes and follows the root's events. Main thread.

// The wallet address, in the text on its own object.
class WalletAddressBehaviour final : public ListeningBehaviour {
public:
    void Awake() override;

private:
    engine::ObjectRef<engine::Text> _walletAddressText;
};

// The connected wallet's address, whichever chain it is on.
class ConnectedWalletTextBehaviour final : public ListeningBehaviour {
public:
    engine::ObjectRef<engine::Text> _connectedWalletAddressText;

    void Awake() override;
};

// The selected NFT's token balance, in the text on its own object; after a rewarded level, the
// new balance.
class NftBalanceBehaviour final : public ListeningBehaviour {
public:
    void Awake() override;
    void UpdateNftKROBalance(const std::string& balance);

private:
    engine::ObjectRef<engine::Text> _nftBalanceText;
};

// The selected NFT's rewarding window in whole minutes and its balance; the window is dimmed
// once it is under a minute.
class SelectedNftUpdater final : public ListeningBehaviour {
public:
    static constexpr float DimmedAlpha = 100.0f / 255.0f;

    engine::ObjectRef<engine::Text> _remainingTitleText;
    engine::ObjectRef<engine::Text> _remainingWindowText;
    engine::ObjectRef<engine::Text> _nftBalanceText;

    void Awake() override;

private:
    void Show(const NftData& nft);
};

// The selected NFT's picture, in the image on its own object; the default picture while none
// is selected or the NFT has no picture.
class ProfilePictureBehaviour final : public ListeningBehaviour {
public:
    std::shared_ptr<const engine::Sprite> _defaultProfilePicture;

    void Awake() override;

private:
    void ShowPicture(const NftData& nft);
    void ShowDefault();

    engine::ObjectRef<engine::Image> _profilePictureImage;
};

}  // namespace omnara

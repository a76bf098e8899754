#pragma once

#include <memory>
#include <optional>

#include "engine/core/ObjectRef.h"
#include "engine/event/ConcurrentEvent.h"
#include "plugins/IVeltoScrollPoolItem.h"
#include "web3/ListeningBehaviour.h"
#include "web3/NftData.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RawImage;
class Text;
}  // namespace engine

namespace omnara {

// One card of the NFT list: a loading face until it is filled with its NFT, then the picture,
// balance and rewarding window, and a selection mark shown exactly while the root's selected NFT
// is this card's own record. A click on a filled card that is not the selected one asks for its
// selection. On the recycling list a card shows whichever place it is moved to, and nothing (see-
// through, untouchable) at a place past the last NFT. Main thread.
class NftImageBehaviour final : public ListeningBehaviour, public velto::IVeltoScrollPoolItem {
public:
    static inline engine::ConcurrentEvent<const std::shared_ptr<NftData>&> NftSelected;

    engine::ObjectRef<engine::RawImage> _nftRawImage;
    engine::ObjectRef<engine::GameObject> _selectionImage;
    engine::ObjectRef<engine::GameObject> _loaded;
    engine::ObjectRef<engine::GameObject> _loading;
    engine::ObjectRef<engine::Text> _remainingWindowText;
    engine::ObjectRef<engine::Text> _nftBalanceText;

    void Init();
    void FillNftDetails(const std::shared_ptr<NftData>& nft);
    void NftSelectedBehaviour();
    void Dispose();
    void Setup(int index) override;

    const std::shared_ptr<NftData>& Nft() const { return _nftData; }
    // The card's place in the NFT order; -1 while it shows none.
    int NftIndex() const { return _nftIndex; }
    bool IsSelected() const { return _selected; }
    bool IsFilled() const { return _initialized; }

private:
    void OnNftSelected(const std::shared_ptr<NftData>& nft);
    void OnWalletDisconnected();
    void ShowLoading();
    void ShowPlace(bool shown);

    engine::ObjectRef<engine::Button> _selectButton;
    std::shared_ptr<NftData> _nftData;
    bool _selected = false;
    bool _initialized = false;
    bool _listening = false;
    int _nftIndex = -1;
};

}  // namespace omnara

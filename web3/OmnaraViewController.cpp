/*
 * Chooses which screen of the SDK panel is shown, from wallet, NFT and click events. Init prepares
 * the popups and subscribes; from then on handlers pick a screen and pass it to OpenPanel, which
 * switches the six screen objects and remembers the current one. The choice rests on shared state
 * in OmnaraController: whether a wallet is connected, its chain and the selected NFT's id. Popups
 * and the reward toast run beside the screens and don't change the current one. Init also changes
 * the program's global locale, which reaches beyond the panel.
 */
#include "web3/OmnaraViewController.h"

#include <locale>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "web3/ClickEventBehaviours.h"
#include "web3/Extensions.h"
#include "web3/NftImagesView.h"
#include "web3/OmnaraCallsController.h"
#include "web3/OmnaraController.h"
#include "web3/OmnaraDataController.h"
#include "web3/OmnaraWidget.h"
#include "web3/PopupBehaviours.h"
#include "web3/RewardBehaviour.h"

namespace omnara {
namespace {

// The running number format with "." as its decimal separator; grouping stays the device's.
class PointDecimal final : public std::numpunct<char> {
public:
    // Copies the separator and grouping out, so the facet doesn't depend on the device's one
    // staying alive.
    explicit PointDecimal(const std::numpunct<char>& device)
        : _thousandsSeparator(device.thousands_sep()), _grouping(device.grouping()) {}

protected:
    char do_decimal_point() const override { return '.'; }
    char do_thousands_sep() const override { return _thousandsSeparator; }
    std::string do_grouping() const override { return _grouping; }

private:
    char _thousandsSeparator;
    std::string _grouping;
};

// Balances and rewards are written as numbers with "." whatever the device's language, so every
// later conversion reads and writes them alike. The engine's culture is the program's global
// locale (streams made from then on take it), not one per thread.
void UsePointDecimalSeparator() {
    // A default-constructed locale is a copy of the current global one, so everything but the
    // number punctuation carries over.
    const std::locale device;
    // The locale takes ownership of the new facet and deletes it with its last user, so there is
    // no delete here.
    std::locale::global(std::locale(device, new PointDecimal(std::use_facet<std::numpunct<char>>(device))));
}

}  // namespace

void OmnaraViewController::Init() {
    UsePointDecimalSeparator();
    _popups = Extensions::GetAllInstancesOfMono<IPop>(GetTransform());
    for (IPop* popup : _popups) {
        popup->Init();
    }
    // The panel starts hidden with the not-connected screen already chosen. Subscribing comes
    // after this, so no event can pick a screen that these two calls would then overwrite.
    CollapseOvoPanel();
    OpenPanel(_unCollapsedNotConnected);
    Subscribe();
    if (NftImagesView* view = _nftImagesView.Get()) {
        view->Init();
    }
    _isInitialized = true;
}

void OmnaraViewController::Dispose() {
    if (NftImagesView* view = _nftImagesView.Get()) {
        view->Dispose();
    }
    StopListening();
}

// Each handler is added through Listen so that StopListening in Dispose can remove them together;
// the lambdas hold this object and must not outlive it.
void OmnaraViewController::Subscribe() {
    Listen(OmnaraController::WalletConnectedToPolygon,
           [this](const std::string&) { OnWalletConnectedToPolygon(); });
    Listen(OmnaraController::WalletConnectedToNotPolygon,
           [this](const std::string&, int) { OpenPanel(_unCollapsedConnectedNotPolygonChain); });
    Listen(OmnaraController::WalletDisconnected,
           [this](const std::string&) { OpenPanel(_unCollapsedNotConnected); });
    Listen(OmnaraCallsController::WalletNftCountReceived,
           [this](int count) { OnWalletNftCountReceived(count); });
    Listen(OmnaraDataController::RewardsForLevelReceived,
           [this](const std::string&, const std::string& earned) { ShowReward(earned); });
    Listen(NftSelectionPanelBehaviour::NftSelectionPanelClicked, [this] { OpenPanel(_nftsListPanel); });
    // Closing the list doesn't return to the screen before it: the screen is worked out anew from
    // the wallet state, since an NFT may have been selected meanwhile.
    Listen(CloseNftPanelBehaviour::CloseNftPanelClicked, [this] { UnCollapseOvoPanel(); });
    Listen(CollapseBehaviour::CollapseClicked, [this] { CollapseOvoPanel(); });
    Listen(UncollapseBehaviour::UncollapseClicked, [this] { UnCollapseOvoPanel(); });
    Listen(OpenOvoPanelUncollapsed::OpenOvoPanelUncollapsedClicked,
           [this] { OnOpenOvoPanelUncollapsedClicked(); });
    // Only passes the click on; the root controller listens to ConnectClicked and opens the
    // wallet.
    Listen(ConnectWalletBehaviour::ConnectWalletCLicked, [] { ConnectClicked.Invoke(); });
    Listen(DisconnectWalletBehaviour::DisconnectWalletClicked, [] { DisconnectClicked.Invoke(); });
    Listen(PopupBaseBehaviour::PopupOpened, [this](PopupBaseBehaviour&) {
        if (engine::GameObject* container = _popupsContainer.Get()) {
            container->SetActive(true);
        }
    });
    Listen(PopupBaseBehaviour::PopupClosed, [this](PopupBaseBehaviour&) {
        // Two popups can be open at once (no wallet app, then a failed refresh): closing one
        // leaves the container up for the other.
        if (engine::GameObject* container = _popupsContainer.Get(); container != nullptr && !AnyPopupOpen()) {
            container->SetActive(false);
        }
    });
    Listen(OmnaraWidget::ChangeTopSideWidgetStatus(), [this](bool visible) {
        if (engine::GameObject* widget = _topSideWidget.Get()) {
            widget->SetActive(visible);
        }
    });
}

// Switches on the screen whose name matches and the others off. Names are compared, not objects,
// so the six need distinct names. An empty reference switches all of them off and leaves no
// current screen.
void OmnaraViewController::OpenPanel(const engine::ObjectRef<engine::GameObject>& screen) {
    _currentScreen = screen;
    const engine::GameObject* opened = screen.Get();
    for (const engine::ObjectRef<engine::GameObject>* candidate :
         {&_nftsListPanel, &_unCollapsedNotConnected, &_unCollapsedConnectedNoNftSelected,
          &_unCollapsedConnectedNotPolygonChain, &_unCollapsedConnectedNftSelected,
          &_unCollapsedConnectedHasNoNft}) {
        if (engine::GameObject* object = candidate->Get()) {
            object->SetActive(opened != nullptr && object->Name() == opened->Name());
        }
    }
}

void OmnaraViewController::CollapseOvoPanel() {
    GetGameObject().SetActive(false);
}

// The order of the cases decides. A selected NFT wins over the chain check, so a wallet on another
// chain with an NFT selected still gets the selected screen; the wrong-chain screen is left for a
// wallet with neither.
void OmnaraViewController::UnCollapseOvoPanel() {
    GetGameObject().SetActive(true);
    if (!OmnaraController::IsConnected()) {
        OpenPanel(_unCollapsedNotConnected);
    } else if (!OmnaraController::WalletData().SelectedNftData()->NftId.empty()) {
        OpenPanel(_unCollapsedConnectedNftSelected);
    } else if (OmnaraController::IsConnectedToPolygon()) {
        // The NFT count isn't stored here, so the no-NFT screen is kept only if it was already
        // current; otherwise the player is asked to select one.
        OpenPanel(IsCurrent(_unCollapsedConnectedHasNoNft) ? _unCollapsedConnectedHasNoNft
                                                           : _unCollapsedConnectedNoNftSelected);
    } else {
        OpenPanel(_unCollapsedConnectedNotPolygonChain);
    }
}

void OmnaraViewController::OnOpenOvoPanelUncollapsedClicked() {
    UnCollapseOvoPanel();
}

void OmnaraViewController::OnWalletConnectedToPolygon() {
    // With no NFT selected the screen stays as it is until the count arrives in
    // OnWalletNftCountReceived. An open NFT list is not interrupted.
    if (!OmnaraController::WalletData().SelectedNftData()->NftId.empty() && !IsCurrent(_nftsListPanel)) {
        OpenPanel(_unCollapsedConnectedNftSelected);
    }
}

void OmnaraViewController::OnWalletNftCountReceived(int count) {
    // A count of 0 replaces even an open list, as there is nothing to choose from. With a count of
    // 3 an open list stays; otherwise an empty NftId gives the select screen and a filled one the
    // selected screen.
    if (count <= 0) {
        OpenPanel(_unCollapsedConnectedHasNoNft);
    } else if (!IsCurrent(_nftsListPanel)) {
        OpenPanel(OmnaraController::WalletData().SelectedNftData()->NftId.empty()
                      ? _unCollapsedConnectedNoNftSelected
                      : _unCollapsedConnectedNftSelected);
    }
}

void OmnaraViewController::ShowReward(const std::string& earned) {
    // Made under the panel's parent, not the panel: a child of the collapsed panel would be
    // inactive with it and the toast would not show.
    engine::GameObject* toast = GetWorld().Instantiate(_rewardBehaviour, GetTransform().Parent());
    if (RewardBehaviour* reward = toast != nullptr ? toast->GetComponent<RewardBehaviour>() : nullptr) {
        reward->Init(earned);
    }
}

bool OmnaraViewController::AnyPopupOpen() const {
    const engine::GameObject* container = _popupsContainer.Get();
    if (container == nullptr) {
        return false;
    }
    // Looks through inactive popups too and tests each one's own switch, so the answer doesn't
    // depend on whether the container itself is active.
    for (const PopupBaseBehaviour* popup : container->GetComponentsInChildren<PopupBaseBehaviour>(true)) {
        if (popup->GetGameObject().ActiveSelf()) {
            return true;
        }
    }
    return false;
}

bool OmnaraViewController::IsCurrent(const engine::ObjectRef<engine::GameObject>& screen) const {
    // The null test keeps a screen that isn't set from matching when there is no current screen
    // either.
    return screen.Get() != nullptr && _currentScreen.Get() == screen.Get();
}

}  // namespace omnara

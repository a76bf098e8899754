#pragma once

#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/event/ConcurrentEvent.h"
#include "web3/IController.h"
#include "web3/ListeningBehaviour.h"

namespace engine {
class GameObject;
}

namespace omnara {

class IPop;
class NftImagesView;

// The SDK panel's view controller: a marker of the controller list.
class IViewController : public IController {};

// Drives the SDK panel on the SDK root: collapsed or uncollapsed, one of six screens told apart
// by their object names, the popups' container, the top-side widget the game switches and a
// reward toast per rewarded level. Turns the panel's connect and disconnect clicks into the
// root's requests. The panel is this component's own object; the current screen is tracked
// while the panel is collapsed too. Main thread.
class OmnaraViewController final : public ListeningBehaviour, public IViewController {
public:
    static inline engine::ConcurrentEvent<> ConnectClicked;
    static inline engine::ConcurrentEvent<> DisconnectClicked;

    // Scene data: the toast template's name, the six screens, the popups' container, the
    // top-side widget and the card list.
    std::string _rewardBehaviour;
    engine::ObjectRef<engine::GameObject> _nftsListPanel;
    engine::ObjectRef<engine::GameObject> _unCollapsedNotConnected;
    engine::ObjectRef<engine::GameObject> _unCollapsedConnectedNoNftSelected;
    engine::ObjectRef<engine::GameObject> _unCollapsedConnectedNotPolygonChain;
    engine::ObjectRef<engine::GameObject> _unCollapsedConnectedNftSelected;
    engine::ObjectRef<engine::GameObject> _unCollapsedConnectedHasNoNft;
    engine::ObjectRef<engine::GameObject> _popupsContainer;
    engine::ObjectRef<engine::GameObject> _topSideWidget;
    engine::ObjectRef<NftImagesView> _nftImagesView;

    bool IsInitialized() const override { return _isInitialized; }
    void Init() override;
    void Dispose() override;

    void OpenPanel(const engine::ObjectRef<engine::GameObject>& screen);
    void CollapseOvoPanel();
    void UnCollapseOvoPanel();
    void OnOpenOvoPanelUncollapsedClicked();

    engine::GameObject* CurrentScreen() const { return _currentScreen.Get(); }

private:
    void Subscribe();
    void OnWalletConnectedToPolygon();
    void OnWalletNftCountReceived(int count);
    void ShowReward(const std::string& earned);
    bool IsCurrent(const engine::ObjectRef<engine::GameObject>& screen) const;
    bool AnyPopupOpen() const;

    std::vector<IPop*> _popups;
    engine::ObjectRef<engine::GameObject> _currentScreen;
    bool _isInitialized = false;
};

}  // namespace omnara

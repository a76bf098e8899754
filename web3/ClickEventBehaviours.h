#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/ConcurrentEvent.h"
#include "engine/event/EventToken.h"
#include "engine/ui/Button.h"
#include "web3/ListeningBehaviour.h"

namespace omnara {

// A button of the SDK panel that reports its clicks as one process-wide event, so the panel and
// the data store react without holding the button. It takes the button on its own object when
// it wakes and lets go of it when destroyed.
class ClickEventBehaviour : public ListeningBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

protected:
    explicit ClickEventBehaviour(engine::ConcurrentEvent<>& clicked) : _clicked(clicked) {}
    // Raises the click event; buttons with a rule of their own add to it.
    virtual void OnClicked() { _clicked.Invoke(); }
    void SetInteractable(bool interactable) const;

private:
    engine::ConcurrentEvent<>& _clicked;
    engine::ObjectRef<engine::Button> _button;
    std::optional<engine::EventToken> _listener;
};

class CloseNftPanelBehaviour final : public ClickEventBehaviour {
public:
    static inline engine::ConcurrentEvent<> CloseNftPanelClicked;
    CloseNftPanelBehaviour() : ClickEventBehaviour(CloseNftPanelClicked) {}
};

class CollapseBehaviour final : public ClickEventBehaviour {
public:
    static inline engine::ConcurrentEvent<> CollapseClicked;
    CollapseBehaviour() : ClickEventBehaviour(CollapseClicked) {}
};

class UncollapseBehaviour final : public ClickEventBehaviour {
public:
    static inline engine::ConcurrentEvent<> UncollapseClicked;
    UncollapseBehaviour() : ClickEventBehaviour(UncollapseClicked) {}
};

class OpenOvoPanelUncollapsed final : public ClickEventBehaviour {
public:
    static inline engine::ConcurrentEvent<> OpenOvoPanelUncollapsedClicked;
    OpenOvoPanelUncollapsed() : ClickEventBehaviour(OpenOvoPanelUncollapsedClicked) {}
};

class DisconnectWalletBehaviour final : public ClickEventBehaviour {
public:
    static inline engine::ConcurrentEvent<> DisconnectWalletClicked;
    DisconnectWalletBehaviour() : ClickEventBehaviour(DisconnectWalletClicked) {}
};

// Usable only while the wallet session is prepared and a supported wallet app is installed; a
// click disables it until the next session is prepared, so one request opens one wallet trip.
class ConnectWalletBehaviour final : public ClickEventBehaviour {
public:
    static inline engine::ConcurrentEvent<> ConnectWalletCLicked;
    ConnectWalletBehaviour() : ClickEventBehaviour(ConnectWalletCLicked) {}

    void Awake() override;

protected:
    void OnClicked() override;
};

// Usable while a wallet is connected, then exactly while the wallet's last count had an NFT.
class NftSelectionPanelBehaviour final : public ClickEventBehaviour {
public:
    static inline engine::ConcurrentEvent<> NftSelectionPanelClicked;
    NftSelectionPanelBehaviour() : ClickEventBehaviour(NftSelectionPanelClicked) {}

    void Awake() override;
};

}  // namespace omnara

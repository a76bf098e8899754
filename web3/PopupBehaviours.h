#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/event/ConcurrentEvent.h"
#include "web3/ListeningBehaviour.h"
#include "web3/OmnaraController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace omnara {

// An SDK popup as the panel sees it: told Init once when the panel initialises and Dispose when
// it shuts down.
class IPop {
public:
    virtual ~IPop() = default;
    virtual void Init() = 0;
    virtual void Dispose() = 0;
};

// A popup of the SDK panel: its close button closes it, and every opening and closing is
// announced so the panel can show and hide the container the popups sit in. Main thread.
class PopupBaseBehaviour : public ListeningBehaviour, public IPop {
public:
    static inline engine::ConcurrentEvent<PopupBaseBehaviour&> PopupOpened;
    static inline engine::ConcurrentEvent<PopupBaseBehaviour&> PopupClosed;

    engine::ObjectRef<engine::Button> _closeButton;

    void Init() override;
    void Dispose() override;
    virtual void Open();
    virtual void Close();
};

// Opens when the SDK reports that no supported wallet app is installed.
class NoSupportedWalletPopup final : public PopupBaseBehaviour {
public:
    void Init() override;
};

// Opens, with its one description, when the SDK reports any other error.
class ErrorPopup final : public PopupBaseBehaviour {
public:
    static constexpr const char* Description =
        "Something went wrong, please check your internet and restart the app.";
    static inline engine::ConcurrentEvent<> ErrorPopupClosed;

    engine::ObjectRef<engine::Text> _errorDescription;

    void Init() override;
    void Close() override;
};

// Asks before disconnecting; its disconnect button's click also closes it.
class DisconnectWalletPopup final : public PopupBaseBehaviour {
public:
    void Init() override;
};

// Points the player to a wallet app's store page; opened by a popup opener.
class OpenYourBrowserPopup final : public PopupBaseBehaviour {};

// Makes the click of the button on its own object open its popup.
class PopupOpenerBehaviour final : public engine::Component {
public:
    engine::ObjectRef<PopupBaseBehaviour> _popupToOpen;

    void Awake() override;
};

}  // namespace omnara

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/ConcurrentEvent.h"
#include "engine/event/EventToken.h"
#include "web3/IController.h"
#include "web3/NftData.h"
#include "web3/WalletData.h"

namespace device {
class WalletConnectClient;
class WalletConnectSession;
}  // namespace device

namespace omnara {
class OmnaraViewController;
}  // namespace omnara

namespace omnara {

enum class ErrorReason { None = 0, NoWallet = 1, Other = 2 };

// The process-wide side of the SDK root: the wallet state, the SDK's wallet events and the
// operations that change the connection and announce it. State is written on the main thread;
// listeners may be added and removed from any thread, and each removal takes one registration.
// Connected and Disconnected raise their events one dispatcher pass later, with the address
// (and chain) that WalletData holds at delivery.
//
// The instance is the SDK root's component: after the web3 login it makes the wallet-connect
// client under the root, restores a saved wallet, makes and initialises the SDK's controllers
// in their fixed order and raises Initialized; it turns the client's session into the wallet
// events, sends the player to the wallet app, re-creates the client when the player comes back
// without an answer, forwards pause and quit, and takes the whole SDK down when the remote
// switch is off. Main thread.
class OmnaraController final : public engine::Component {
public:
    static constexpr int POLYGON_CHAIN_ID = 137;
    // The wallet-connect client's template, made under the root.
    static constexpr const char* WalletConnectTemplate = "Omnara/WalletConnect";

    static inline engine::ConcurrentEvent<> Initialized;
    static inline engine::ConcurrentEvent<> WalletPrepared;
    static inline engine::ConcurrentEvent<> SocketDisconnected;
    static inline engine::ConcurrentEvent<const std::string&> WalletConnectedToPolygon;
    static inline engine::ConcurrentEvent<const std::string&, int> WalletConnectedToNotPolygon;
    static inline engine::ConcurrentEvent<const std::string&> WalletDisconnected;
    static inline engine::ConcurrentEvent<const std::shared_ptr<NftData>&> NftSelected;
    static inline engine::ConcurrentEvent<ErrorReason> Error;

    static ::omnara::WalletData& WalletData();
    static bool IsConnected() { return _isConnected; }
    static bool IsSocketConnected() { return _isSocketConnected; }
    static bool AnySupportedWalletInstalled() { return _anySupportedWalletInstalled; }
    static bool IsInitialized() { return _isInitialized; }

    // At once when the SDK is initialised, else on its Initialized; the registration made then.
    static std::optional<engine::EventToken> SubscribeToInit(std::function<void()> callback);
    // The root controller's end of its initialisation: the SDK counts as initialised and
    // Initialized is raised.
    static void CompleteInitialization();
    static void Connected(bool onPolygon);
    static void Disconnected();
    static void ClearSelectedNftData();
    static void SetConnectedWalletAddress(std::string address);
    static void SetConnectedChainId(int chainId);
    static bool IsConnectedToPolygon();
    // The root's record of its wallet-connect client being prepared and of the wallet-app check.
    static void SetSocketConnected(bool connected) { _isSocketConnected = connected; }
    static void SetAnySupportedWalletInstalled(bool installed) { _anySupportedWalletInstalled = installed; }

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Listener of the web3 login: the SDK's initialisation, once.
    void Init();
    void Dispose();
    void OpenDeepLink();
    void DisconnectWallet();
    // Re-creates the wallet-connect client; for binding to a control, nothing here calls it.
    void ResetWalletConnection() { HandleWalletConnectInit(); }
    void OnNftSelected(const std::shared_ptr<NftData>& nft);

    // The live client; null before the initialisation.
    device::WalletConnectClient* WalletConnectInstance() const { return _walletConnectInstance.Get(); }
    // The SDK's controllers in their order, the panel's view controller last.
    std::vector<IController*> Controllers() const;

private:
    void HandleWalletConnectInit();
    void HandleSavedWalletData();
    void Subscribe();
    void Unsubscribe();
    template <class Event, class... Args>
    void Listen(Event& event, void (OmnaraController::*method)(Args...));
    void OnWalletPrepared();
    void OnSessionConnect(const device::WalletConnectClient& sender,
                          const device::WalletConnectSession& session);
    void OnSessionDisconnect(const device::WalletConnectClient& sender);
    void OnAnySupportedWalletInstalled(bool installed);
    void OnRemoteValuesActivated();
    void OnError();

    engine::ObjectRef<device::WalletConnectClient> _walletConnectInstance;
    engine::ObjectRef<OmnaraViewController> _viewController;
    std::vector<std::shared_ptr<IController>> _controllers;
    std::vector<std::shared_ptr<IMono>> _monos;
    std::vector<std::function<void()>> _unsubscribe;
    std::vector<engine::EventToken> _sessionListeners;
    std::optional<engine::EventToken> _loginListener;
    bool _autoConnectAfterReset = false;
    bool _connectedFromSavedData = false;
    bool _wentToWallet = false;
    bool _walletResponseReceived = false;
    bool _debugKeys = false;

    static inline bool _isConnected = false;
    static inline bool _isSocketConnected = false;
    static inline bool _anySupportedWalletInstalled = false;
    static inline bool _isInitialized = false;
};

}  // namespace omnara

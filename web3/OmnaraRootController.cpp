// The root instance of OmnaraController: the SDK's initialisation, its wallet session and its end.
#include "device/wallet_connect/WalletConnectClient.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Input.h"
#include "framework/core/DevelopmentBuild.h"
#include "web3/ControllerRegistry.h"
#include "web3/Extensions.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/NftImageBehaviour.h"
#include "web3/OmnaraCallsController.h"
#include "web3/OmnaraController.h"
#include "web3/OmnaraDataController.h"
#include "web3/OmnaraRemoteController.h"
#include "web3/OmnaraViewController.h"
#include "web3/OmnaraWalletCheckController.h"
#include "web3/OvoLogger.h"
#include "web3/OvoPlatformController.h"

namespace omnara {
namespace {

// Passed together to Extensions::StartTimeOut when the player comes back from the wallet app: two
// attempts with 1000 ms for the answer to arrive.
constexpr int ResponseWaitAttempts = 2;
constexpr int ResponseWaitMilliseconds = 1000;

// Null when no engine is running, so callers test the result before they make or destroy objects.
engine::World* RunningWorld() {
    engine::Engine* running = engine::Engine::Current();
    return running != nullptr ? &running->GetWorld() : nullptr;
}

}  // namespace

// Nothing else is set up until the platform login. The token is kept so that OnDestroy can take
// the listener back if the object goes first; until Init has completed, the pause and quit
// handlers return at once.
void OmnaraController::Start() {
    OvoLogger::Log("Waiting to login");
    _loginListener = OvoPlatformController::OstraPlatformLoggedIn.Add(this, &OmnaraController::Init);
}

void OmnaraController::Init() {
    // The login event can fire more than once. A second pass would add every listener again, so
    // each click or session event would be handled twice, and would replace the running
    // controllers.
    if (_isInitialized) {
        OvoLogger::Log("Omnara Already Initialized, Not Initializing Again");
        return;
    }
    OvoLogger::Log("Logged in, now initializing the OMNARA");
    _debugKeys = engine::Settings::Current<norvo::DevelopmentBuild>().debugKeys;
    ClearSelectedNftData();
    HandleWalletConnectInit();
    Subscribe();
    // The panel collapses by switching its own object off, so the search has to take in inactive
    // children as well.
    _viewController = GetGameObject().GetComponentInChildren<OmnaraViewController>(true);
    _controllers = ControllerRegistry::CreateInstancesOfType<IController>();
    _monos = ControllerRegistry::CreateInstancesOfType<IMono>();
    // Runs before the controllers' Init, so each of them finds the restored address and NFT
    // already in WalletData().
    HandleSavedWalletData();
    for (IController* controller : Controllers()) {
        controller->Init();
    }
    CompleteInitialization();
    OvoLogger::Log("OmnaraSelfQA", "Omnara SDK Initialized");
}

// Adds the method to the event and stores a closure that removes it, which lets events with
// different argument types share one list. The event is captured by reference, so it must outlive
// this controller; the ones passed in Subscribe are static members.
template <class Event, class... Args>
void OmnaraController::Listen(Event& event, void (OmnaraController::*method)(Args...)) {
    const engine::EventToken token = event.Add(this, method);
    _unsubscribe.push_back([&event, token] { event.Remove(token); });
}

void OmnaraController::Subscribe() {
    Listen(device::WalletConnectClient::WalletPrepared, &OmnaraController::OnWalletPrepared);
    Listen(OmnaraWalletCheckController::AnySupportedWalletInstalled,
           &OmnaraController::OnAnySupportedWalletInstalled);
    // DisconnectWallet serves two events: the selected NFT having gone, and the player's own
    // disconnect click further down.
    Listen(OmnaraDataController::SelectedNftGone, &OmnaraController::DisconnectWallet);
    Listen(OmnaraCallsController::Error, &OmnaraController::OnError);
    Listen(OmnaraRemoteController::RemoteValuesActivated, &OmnaraController::OnRemoteValuesActivated);
    Listen(OmnaraViewController::ConnectClicked, &OmnaraController::OpenDeepLink);
    Listen(OmnaraViewController::DisconnectClicked, &OmnaraController::DisconnectWallet);
    Listen(NftImageBehaviour::NftSelected, &OmnaraController::OnNftSelected);
}

void OmnaraController::Unsubscribe() {
    for (const auto& remove : _unsubscribe) {
        remove();
    }
    // Emptied so that a second call removes nothing twice.
    _unsubscribe.clear();
}

// The created controllers come first and the view last, for Init and Dispose alike. The view
// belongs to its game object and is held by reference only, so it drops out of the list once
// destroyed. The pointers are not owned: use the list at once and don't store it.
std::vector<IController*> OmnaraController::Controllers() const {
    std::vector<IController*> all;
    for (const auto& controller : _controllers) {
        all.push_back(controller.get());
    }
    if (OmnaraViewController* view = _viewController.Get()) {
        all.push_back(view);
    }
    return all;
}

void OmnaraController::HandleSavedWalletData() {
    if (!OmnaraDataController::HasWalletAddress()) {
        return;
    }
    ::omnara::WalletData& wallet = WalletData();
    wallet.WalletAddress = OmnaraDataController::GetWalletAddress();
    // An address can be saved without an NFT; the wallet then comes back connected with no
    // selection filled in.
    if (OmnaraDataController::HasSelectedNft()) {
        NftData& selected = *wallet.SelectedNftData();
        selected.NftId = OmnaraDataController::GetSelectedNftId();
        selected.OwnerAddress = OmnaraDataController::GetOwnerAddress();
        OvoLogger::Log("WalletData", "Saved Nft Id:" + selected.NftId);
    }
    // No live session stands behind a restored wallet. DisconnectWallet reads this flag to drop
    // the state itself instead of asking the client.
    _connectedFromSavedData = true;
    // The saved data read here holds no chain, so a restored wallet is taken to be on Polygon.
    SetConnectedChainId(POLYGON_CHAIN_ID);
    Connected(true);
}

// Replaces the wallet-connect client with a fresh one. It runs at initialisation, after a session
// ends, after a session without an account, and on a return to the application with no connection
// made.
void OmnaraController::HandleWalletConnectInit() {
    _wentToWallet = false;
    if (device::WalletConnectClient* old = _walletConnectInstance.Get()) {
        // The listeners go before Close: a disconnect raised while closing would otherwise reach
        // OnSessionDisconnect, which calls this method again.
        old->Session().OnSessionConnect.Remove(_sessionListeners[0]);
        old->Session().OnSessionDisconnect.Remove(_sessionListeners[1]);
        old->Close();
        if (engine::World* world = RunningWorld()) {
            world->Destroy(old->GetGameObject());
        }
        _walletConnectInstance = nullptr;
        OvoLogger::Log("Socket Disconnected");
        // The callback captures nothing and touches static members only, so it can run after this
        // controller is gone.
        MainThreadDispatcher::AddMainThreadCallback(
            [] {
                _isSocketConnected = false;
                SocketDisconnected.Invoke();
            },
            0.0f, false);
    }
    engine::World* world = RunningWorld();
    engine::GameObject* made =
        world != nullptr ? world->Instantiate(WalletConnectTemplate, &GetTransform()) : nullptr;
    device::WalletConnectClient* client =
        made != nullptr ? made->GetComponent<device::WalletConnectClient>() : nullptr;
    // Without a client the reference stays empty, and OpenDeepLink and DisconnectWallet skip their
    // client calls.
    if (client == nullptr) {
        OvoLogger::LogError("The wallet-connect client could not be made");
        return;
    }
    _walletConnectInstance = client;
    client->Initialize();
    // The order matters: the teardown above removes entry 0 from the connect event and entry 1
    // from the disconnect event.
    _sessionListeners = {
        client->Session().OnSessionConnect.Add(this, &OmnaraController::OnSessionConnect),
        client->Session().OnSessionDisconnect.Add(this, &OmnaraController::OnSessionDisconnect),
    };
}

// Finishes a reconnect. When connect is clicked during a live session, OpenDeepLink sets
// _autoConnectAfterReset and disconnects, OnSessionDisconnect makes a new client, and its prepared
// event arrives here to open the wallet.
void OmnaraController::OnWalletPrepared() {
    OvoLogger::Log("Wallet Prepared, auto connect after reset:" +
                   std::string(_autoConnectAfterReset ? "True" : "False"));
    if (_autoConnectAfterReset) {
        // Cleared before the call, so one request opens the wallet once and later prepared events
        // don't repeat it.
        _autoConnectAfterReset = false;
        OpenDeepLink();
    }
    MainThreadDispatcher::AddMainThreadCallback(
        [] {
            _isSocketConnected = true;
            WalletPrepared.Invoke();
        },
        0.0f, false);
}

void OmnaraController::OnSessionConnect(const device::WalletConnectClient&,
                                        const device::WalletConnectSession& session) {
    // Set before anything else, even for a session without an account: the timeout started in
    // OnApplicationPause replaces the client if this is still false.
    _walletResponseReceived = true;
    OvoLogger::Log("Session Connected Event Received: accounts:" + std::to_string(session.Accounts().size()) +
                   " chainId:" + std::to_string(session.ChainId()) +
                   " networkId:" + std::to_string(session.NetworkId()));
    // A session without an account gives no address to connect: it counts as none.
    if (session.Accounts().empty() || session.Accounts().front().empty()) {
        OvoLogger::LogWarning("The wallet connected without an account; starting a new session");
        HandleWalletConnectInit();
        return;
    }
    // Address and chain are stored before Connected runs. A chain other than Polygon still
    // connects, with false as the argument.
    SetConnectedWalletAddress(session.Accounts().front());
    SetConnectedChainId(session.ChainId());
    Connected(IsConnectedToPolygon());
}

void OmnaraController::OnSessionDisconnect(const device::WalletConnectClient&) {
    // A disconnect counts as an answer too, so a pending timeout doesn't replace the new client a
    // second time.
    _walletResponseReceived = true;
    OvoLogger::Log("Disconnected");
    Disconnected();
    HandleWalletConnectInit();
}

void OmnaraController::OpenDeepLink() {
    OvoLogger::Log("IsConnected:" + std::string(_isConnected ? "True" : "False"));
    if (_isConnected) {
        _autoConnectAfterReset = true;
        DisconnectWallet();
        return;
    }
    // Both flags are set before the wallet opens, because leaving and returning raises
    // OnApplicationPause, which reads them. Resetting the response flag keeps an earlier session's
    // answer from counting for this request.
    _wentToWallet = true;
    _walletResponseReceived = false;
    if (device::WalletConnectClient* client = _walletConnectInstance.Get()) {
        client->OpenDeepLink();
    }
}

// Takes one of two ways. With a live session it only asks the client, and the state is dropped
// later in OnSessionDisconnect; a wallet restored from saved data has no session to end, so the
// state is dropped here directly.
void OmnaraController::DisconnectWallet() {
    OvoLogger::Log("_connectedFromSavedData:" + std::string(_connectedFromSavedData ? "True" : "False"));
    if (!_connectedFromSavedData) {
        if (device::WalletConnectClient* client = _walletConnectInstance.Get()) {
            client->Disconnect();
        }
        return;
    }
    Disconnected();
    _connectedFromSavedData = false;
}

void OmnaraController::OnNftSelected(const std::shared_ptr<NftData>& nft) {
    // Stored before the event, so listeners that read WalletData() already see the new selection.
    WalletData().SetSelectedNftData(nft);
    NftSelected.Invoke(nft);
}

void OmnaraController::OnAnySupportedWalletInstalled(bool installed) {
    _anySupportedWalletInstalled = installed;
    if (!installed) {
        OvoLogger::Log("Invoking No Wallet Error");
        Error.Invoke(ErrorReason::NoWallet);
    }
}

void OmnaraController::OnError() {
    Error.Invoke(ErrorReason::Other);
}

void OmnaraController::OnApplicationPause(bool paused) {
    if (!_isInitialized) {
        return;
    }
    if (paused) {
        OvoLogger::Log("Application Paused");
    } else {
        OvoLogger::Log("Application Continued");
        // After a trip to the wallet the answer may still be on its way, so the client is replaced
        // only if none came in time. On any other return an unconnected client is replaced at
        // once, and a connected one is left alone.
        if (_wentToWallet) {
            _wentToWallet = false;
            // The timeout can outlast this object; the reference then reads as null and both
            // callbacks do nothing.
            engine::ObjectRef<OmnaraController> self(this);
            Extensions::StartTimeOut(
                ResponseWaitAttempts, ResponseWaitMilliseconds,
                [self] { return self && self->_walletResponseReceived; },
                [self] {
                    if (self && !self->_walletResponseReceived) {
                        self->HandleWalletConnectInit();
                    }
                });
        } else if (!_isConnected) {
            HandleWalletConnectInit();
        }
    }
    for (const auto& mono : _monos) {
        mono->OnApplicationPause(paused);
    }
}

void OmnaraController::OnApplicationQuit() {
    if (!_isInitialized) {
        return;
    }
    OvoLogger::Log("Application Quit");
    for (const auto& mono : _monos) {
        mono->OnApplicationQuit();
    }
}

void OmnaraController::OnRemoteValuesActivated() {
    if (OmnaraRemoteController::IsOmnaraActive()) {
        return;
    }
    // Being switched off remotely ends the SDK as a quit would: the monos are told first, while
    // they still exist, then the root is destroyed, which leads to OnDestroy and Dispose.
    for (const auto& mono : _monos) {
        mono->OnApplicationQuit();
    }
    if (engine::World* world = RunningWorld()) {
        world->Destroy(GetGameObject());
    }
}

void OmnaraController::Update() {
    // The disconnect key drops the wallet state while a live session stays open: a development aid only.
    if (_debugKeys && engine::Input::GetKeyDown(engine::KeyCode::D)) {
        Disconnected();
    }
}

void OmnaraController::Dispose() {
    if (_isInitialized) {
        // Listeners go first, so nothing a controller raises during its own Dispose comes back
        // into this object. The flag makes a second call skip this block.
        Unsubscribe();
        for (IController* controller : Controllers()) {
            controller->Dispose();
        }
        _isInitialized = false;
    }
    // The client's workers end with the root, initialised or not, so none outlives the run.
    OvoPlatformController::Dispose();
}

void OmnaraController::OnDestroy() {
    // Present only if Start ran. Left in place, a later login would call Init on a destroyed
    // object.
    if (_loginListener) {
        OvoPlatformController::OstraPlatformLoggedIn.Remove(*_loginListener);
        _loginListener.reset();
    }
    Dispose();
}

}  // namespace omnara

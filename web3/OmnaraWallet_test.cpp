#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "device/advertising_id/LocalAdvertisingIdentifier.h"
#include "device/remote_config/LocalRemoteConfig.h"
#include "device/wallet_app/LocalWalletApp.h"
#include "device/wallet_connect/WalletConnectClient.h"
#include "device/wallet_connect/WalletFrames.h"
#include "engine/core/World.h"
#include "engine/crypto/Hex.h"
#include "engine/files/Files.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/DevelopmentBuild.h"
#include "peers/BridgeRelayEntries.h"
#include "peers/PlatformPeers.h"
#include "platform_clients/core/PlatformClientsSettings.h"
#include "platform_clients/testing/ThriftPeer.h"
#include "platform_clients/testing/WaitUntil.h"
#include "tests/peers/BridgeRelayPeer.h"
#include "tests/peers/TestCertificates.h"
#include "web3/Extensions.h"
#include "web3/OmnaraAnalyticsController.h"
#include "web3/OmnaraAnalyticsWaitController.h"
#include "web3/OmnaraCallsController.h"
#include "web3/OmnaraController.h"
#include "web3/OmnaraDataController.h"
#include "web3/OmnaraNorvoBridgeController.h"
#include "web3/OmnaraRemoteController.h"
#include "web3/OmnaraStartup.h"
#include "web3/OmnaraViewController.h"
#include "web3/OmnaraWalletCheckController.h"
#include "web3/OmnaraWalletSettings.h"
#include "web3/OvoConfigs.h"
#include "web3/OvoLogger.h"
#include "web3/OvoPlatformController.h"

namespace omnara {
namespace {

using namespace std::chrono_literals;

// The address the scripted wallet approves with; events, wallet data and the search for leaks are
// compared with this same text.
constexpr const char* Account = "0x00000000000000000000000000000000000c0ffe";

// The phone's wallet app, passing each link on to the local stand-in and keeping it, so a test
// can look for its key and text in every output.
class WatchedWalletApp final : public device::WalletApp {
public:
    explicit WatchedWalletApp(device::WalletAppSettings settings) : app(std::move(settings)) {}
    void OpenDeepLink(const std::string& uri) override {
        links.push_back(uri);
        app.OpenDeepLink(uri);
    }
    // Public so that the tests can read its record of calls.
    device::LocalWalletApp app;
    std::vector<std::string> links;
};

// The SDK started as the game starts it, logged in to the web3 service's peer, with its wallet
// session over the loopback bridge and a scripted wallet app.
class OmnaraWalletTest : public ::testing::Test, public engine::EngineHarness {
protected:
    // Settings and listeners are in place before a test calls Start, so an event raised during the
    // boot, such as the first "prepared", is not missed.
    OmnaraWalletTest() {
        OvoLogger::EnableVerboseLogging();
        peers::ScriptWeb3Service(web3.Endpoint());
        const auto client = web3.ClientSettings();
        platform_clients::PlatformClientsSettings clients;
        // Domain and CA file both come from the peer, so the client reaches the peer and can check
        // its certificate.
        clients.lanterixDomain = client.domain;
        clients.caFile = client.caFile;
        engine::Settings::SetCurrent(clients);
        OvoBaseConfig base;
        base.BuildNumber = "1.0.7";
        engine::Settings::SetCurrent(base);
        // Both platforms' configs get the same key, so the tests do not depend on which one is
        // read; ExpectNoSecretWritten later looks for this text in the log.
        OvoAndroidAppConfig android;
        android.OvoApiKey = "api-key";
        engine::Settings::SetCurrent(android);
        OvoIosAppConfig ios;
        ios.OvoApiKey = "api-key";
        engine::Settings::SetCurrent(ios);
        OmnaraWalletSettings walletSettings;
        walletSettings.bridgeUrl = bridge.Url();
        // Names the test CA for the bridge; left empty, the system store would be used instead.
        walletSettings.caFile = peers::TestCertificates::Get().CaFile().string();
        engine::Settings::SetCurrent(walletSettings);
        device::AdvertisingIdentifier::SetCurrent(&advertisingId);
        // Serves the events without arguments: each token is kept beside its event for the
        // destructor, and the name is captured by value because the listener outlives this call.
        const auto listen = [this](engine::ConcurrentEvent<>& event, std::string name) {
            listeners.push_back({&event, event.Add([this, name] { heard.push_back(name); })});
        };
        listen(OmnaraController::Initialized, "initialized");
        listen(OmnaraController::WalletPrepared, "prepared");
        listen(OmnaraController::SocketDisconnected, "socket disconnected");
        // Events with arguments need their own tokens, and their text carries the arguments: a
        // wallet on chain 1 is heard as "not polygon", the address and "1", parted by spaces.
        polygon = OmnaraController::WalletConnectedToPolygon.Add(
            [this](const std::string& address) { heard.push_back("polygon " + address); });
        notPolygon =
            OmnaraController::WalletConnectedToNotPolygon.Add([this](const std::string& address, int chain) {
                heard.push_back("not polygon " + address + " " + std::to_string(chain));
            });
        disconnected = OmnaraController::WalletDisconnected.Add(
            [this](const std::string& address) { heard.push_back("disconnected " + address); });
    }
    ~OmnaraWalletTest() override {
        // The wallet state is the process's: the next test starts without a wallet.
        if (OmnaraController::IsConnected()) {
            OmnaraController::Disconnected();
            engine.StepFrames(2);
        }
        // The events are static and outlive the fixture, while the listeners capture this; one
        // left behind would write into a destroyed list.
        for (auto& [event, token] : listeners) {
            event->Remove(token);
        }
        OmnaraController::WalletConnectedToPolygon.Remove(polygon);
        OmnaraController::WalletConnectedToNotPolygon.Remove(notPolygon);
        OmnaraController::WalletDisconnected.Remove(disconnected);
        // Both current pointers lead to objects the fixture owns, which are destroyed after this
        // body, so they are cleared first.
        device::WalletApp::SetCurrent(nullptr);
        device::AdvertisingIdentifier::SetCurrent(nullptr);
    }

    // The wallet app as scripted, approving with the contract peer's wallet unless told otherwise.
    void UseWallet(device::WalletAppSettings settings, bool withAccount = true) {
        settings.caFile = peers::TestCertificates::Get().CaFile().string();
        if (withAccount) {
            // Replaces whatever accounts the settings held. With withAccount false the list stays
            // as given, which is how a test gets an approval without an account.
            settings.accounts = {Account};
        }
        wallet = std::make_unique<WatchedWalletApp>(std::move(settings));
        // Only a pointer is handed over; the fixture keeps the ownership.
        device::WalletApp::SetCurrent(wallet.get());
    }

    // Frames until done, with real time between them for the peers' answers.
    bool Pump(const std::function<bool()>& done, std::chrono::seconds limit = 30s) {
        // The limit is real time on a steady clock, so a change of the system time neither
        // shortens nor stretches it.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            // The frame comes before the question, so at least one frame runs even when the
            // condition already holds.
            engine.Step();
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(1ms);
        }
        // A timeout is only reported; the caller decides with ASSERT or EXPECT whether the test
        // can go on.
        return false;
    }
    bool Heard(const std::string& what) const {
        // Compares whole strings, so "polygon" with an address is not found in an entry that
        // starts with "not polygon".
        return std::find(heard.begin(), heard.end(), what) != heard.end();
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), what));
    }

    // Boots the SDK and waits for it to initialise and its first client to be prepared.
    OmnaraController& Start() {
        // Installed before the boot, so that the boot finds the SDK's start-up in place.
        OmnaraStartup::Install(engine);
        engine.Boot();
        // Waits for "prepared" rather than "initialized", because the tests open the link through
        // the prepared client.
        EXPECT_TRUE(Pump([this] { return Count("prepared") == 1; }));
        const auto roots = Extensions::GetAllInstancesOfMono<OmnaraController>(engine.GetWorld());
        EXPECT_EQ(roots.size(), 1U);
        // Refers to the one controller in the world, and is valid only as long as that object
        // lives; the switch-off test outlasts it.
        return *roots.front();
    }
    // Reads the wallet made by UseWallet, so that must have been called. The names come in call
    // order, and tests compare the whole list, which also rules out extra calls.
    std::vector<std::string> Calls() const { return wallet->app.Record().CallNames(); }
    // Searches three outputs, the log, the wallet app's record file and the bridge's activity
    // lines, for the secrets of each link opened so far. A failed ASSERT in here leaves only this
    // helper, and the calling test goes on.
    void ExpectNoSecretWritten() {
        std::vector<std::string> activity;
        std::size_t connections = 0;
        std::size_t frames = 0;
        peers::AppendBridgeActivity(bridge, connections, frames, activity);
        // Read back from the file, so the check covers what was written out and not just what is
        // held in memory.
        const auto record = engine::Files::ReadAllText(wallet->app.Record().Path());
        ASSERT_TRUE(record);
        for (const std::string& link : wallet->links) {
            const auto uri = device::WalletUri::Parse(link);
            ASSERT_TRUE(uri);
            // The whole link, its key in hex and its handshake topic are looked for separately,
            // since a part could be written without the rest.
            for (const std::string& secret : {link, engine::Hex::Encode(uri->key), uri->handshakeTopic}) {
                EXPECT_FALSE(log.Contains(secret));
                EXPECT_EQ(record->find(secret), std::string::npos);
                for (const std::string& line : activity) {
                    EXPECT_EQ(line.find(secret), std::string::npos);
                }
            }
        }
        // The scheme's prefix alone also catches a link that was shortened or is not on the list.
        EXPECT_FALSE(log.Contains("wc:"));
        EXPECT_EQ(record->find("wc:"), std::string::npos);
        EXPECT_EQ(record->find(Account), std::string::npos);
        EXPECT_FALSE(log.Contains("api-key"));
    }

    platform_clients::testing::ThriftPeer web3;
    peers::BridgeRelayPeer bridge;
    device::LocalAdvertisingIdentifier advertisingId;
    // Members are destroyed in reverse order, so the wallet app goes before the bridge declared
    // above it.
    std::unique_ptr<WatchedWalletApp> wallet;
    // One entry for each event heard, in order of arrival; repeats are kept, which is what Count
    // relies on.
    std::vector<std::string> heard;
    std::vector<std::pair<engine::ConcurrentEvent<>*, engine::EventToken>> listeners;
    engine::EventToken polygon;
    engine::EventToken notPolygon;
    engine::EventToken disconnected;
};

TEST_F(OmnaraWalletTest, AfterTheLoginTheControllersStartInOrderAndTheWalletConnectsOnPolygon) {
    UseWallet({});
    OmnaraController& root = Start();
    EXPECT_TRUE(log.Contains("[OmnaraSDK] Waiting to login"));
    EXPECT_TRUE(log.Contains("[OmnaraSDK]|[OmnaraSelfQA] Omnara SDK Initialized"));
    std::vector<std::string> order;
    for (IController* controller : root.Controllers()) {
        // The type names give the exact class behind each interface pointer, so the comparison
        // checks both the set of controllers and their order.
        order.push_back(typeid(*controller).name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{
                         typeid(OmnaraAnalyticsController).name(), typeid(OmnaraCallsController).name(),
                         typeid(OmnaraNorvoBridgeController).name(), typeid(OmnaraDataController).name(),
                         typeid(OmnaraAnalyticsWaitController).name(), typeid(OmnaraRemoteController).name(),
                         typeid(OmnaraWalletCheckController).name(), typeid(OmnaraViewController).name()}));
    ASSERT_NE(root.WalletConnectInstance(), nullptr);
    // The client sits on a child object of the controller's own, so it goes when the root is
    // destroyed.
    EXPECT_EQ(&root.WalletConnectInstance()->GetTransform().Parent()->GetGameObject(), &root.GetGameObject());
    // The socket is already up before a link is opened; preparing the client includes connecting
    // it.
    EXPECT_TRUE(OmnaraController::IsSocketConnected());

    root.OpenDeepLink();
    ASSERT_TRUE(Pump([this] { return Heard(std::string("polygon ") + Account); }));
    EXPECT_TRUE(OmnaraController::IsConnected());
    // 137 is Polygon's chain id, and the wallet's default settings approve on it.
    EXPECT_EQ(OmnaraController::WalletData().ConnectedChainId, 137);
    EXPECT_EQ(OmnaraController::WalletData().WalletAddress, Account);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OpenDeepLink", "SessionRequest", "Approved"}));
    // One opening gives the wallet exactly one link.
    EXPECT_EQ(wallet->links.size(), 1U);
    ExpectNoSecretWritten();
}

TEST_F(OmnaraWalletTest, AWalletOnAnotherChainIsConnectedButNotOnPolygon) {
    device::WalletAppSettings onMainnet;
    // Chain 1 is Ethereum's main network, so the approval is valid but takes the other event.
    onMainnet.chainId = 1;
    UseWallet(onMainnet);
    OmnaraController& root = Start();
    root.OpenDeepLink();
    ASSERT_TRUE(Pump([this] { return Heard(std::string("not polygon ") + Account + " 1"); }));
    EXPECT_TRUE(OmnaraController::IsConnected());
    EXPECT_FALSE(OmnaraController::IsConnectedToPolygon());
    // The wait above ends at the "not polygon" entry; the count shows that the Polygon event was
    // not raised as well.
    EXPECT_EQ(Count(std::string("polygon ") + Account), 0);
}

TEST_F(OmnaraWalletTest, ARefusalStartsAFreshSession) {
    device::WalletAppSettings refusing;
    refusing.approve = false;
    UseWallet(refusing);
    OmnaraController& root = Start();
    // Kept only to compare addresses later; the client behind it is replaced, so it must not be
    // dereferenced after the wait.
    device::WalletConnectClient* first = root.WalletConnectInstance();
    root.OpenDeepLink();
    // The first "prepared" came from Start, so a count of two means that a replacement client is
    // ready.
    ASSERT_TRUE(Pump([this] { return Count("prepared") == 2; }));
    EXPECT_TRUE(Heard("socket disconnected"));
    EXPECT_FALSE(OmnaraController::IsConnected());
    EXPECT_NE(root.WalletConnectInstance(), first);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OpenDeepLink", "SessionRequest", "Rejected"}));
    ExpectNoSecretWritten();
}

TEST_F(OmnaraWalletTest, AnApprovalWithoutAnAccountCountsAsNoneAndStartsAFreshSession) {
    UseWallet({}, false);
    OmnaraController& root = Start();
    root.OpenDeepLink();
    // Nobody reconnects by hand here: the empty approval by itself leads to a second prepared
    // client.
    ASSERT_TRUE(Pump([this] { return Count("prepared") == 2; }));
    EXPECT_TRUE(log.Contains("[OmnaraSDK] Session Connected Event Received: accounts:0"));
    EXPECT_TRUE(log.Contains("The wallet connected without an account"));
    EXPECT_FALSE(OmnaraController::IsConnected());
    // Checks prefixes instead of full entries, so a connection event with an empty or unexpected
    // address would fail it too.
    EXPECT_TRUE(std::none_of(heard.begin(), heard.end(), [](const std::string& what) {
        return what.starts_with("polygon") || what.starts_with("not polygon");
    }));
    // From the wallet's side this is an ordinary approval; it is the game that counts it as no
    // connection.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OpenDeepLink", "SessionRequest", "Approved"}));
}

TEST_F(OmnaraWalletTest, BackFromAWalletThatNeverAnsweredTheClientIsMadeAnewAfterTheWait) {
    device::WalletAppSettings silent;
    silent.sessionRequests.neverAnswer = true;
    UseWallet(silent);
    OmnaraController& root = Start();
    root.OpenDeepLink();
    // Two calls are the opened link and the session request: the request has reached the wallet,
    // and no answer will follow.
    ASSERT_TRUE(Pump([this] { return Calls().size() == 2; }));
    device::WalletConnectClient* first = root.WalletConnectInstance();
    // Leaving for the wallet app and coming back; the return is what starts the wait for an
    // answer.
    root.OnApplicationPause(true);
    root.OnApplicationPause(false);
    // The answer is looked for at the return and after one and two seconds.
    engine.StepFrames(150);
    // Neither the return nor these frames replace the client; the change comes only during the
    // Pump below.
    EXPECT_EQ(root.WalletConnectInstance(), first);
    EXPECT_FALSE(Heard("socket disconnected"));
    ASSERT_TRUE(Pump([this] { return Count("prepared") == 2; }));
    EXPECT_TRUE(Heard("socket disconnected"));
    EXPECT_NE(root.WalletConnectInstance(), first);
    EXPECT_TRUE(log.Contains("[OmnaraSDK] Application Continued"));
}

TEST_F(OmnaraWalletTest, ASavedWalletIsRestoredWithoutTheBridgeAndDisconnectedWithoutTheClient) {
    UseWallet({});
    // Stored before Start, because the saved wallet is read while the SDK comes up.
    preferences.SetString("key-omnara-wallet-address", "0x1111111111111111111111111111111111111111");
    preferences.SetString("key-omnara-selected-nft-id", "7");
    preferences.SetString("key-omnara-owner-address", "0x2222222222222222222222222222222222222222");
    OmnaraController& root = Start();
    EXPECT_TRUE(OmnaraController::IsConnected());
    // No chain is among the saved values, yet the restored wallet counts as being on Polygon and
    // raises that event.
    EXPECT_EQ(OmnaraController::WalletData().ConnectedChainId, 137);
    EXPECT_TRUE(Heard("polygon 0x1111111111111111111111111111111111111111"));
    EXPECT_TRUE(log.Contains("[OmnaraSDK]|[WalletData] Saved Nft Id:7"));
    // The restore asks nothing of the wallet app: no link, no session request.
    EXPECT_TRUE(Calls().empty());

    // Taken after the start, whose own traffic is thereby left out; an equal count later shows
    // that the disconnect sent nothing over the bridge.
    const std::size_t framesBefore = bridge.ReceivedFrames().size();
    root.DisconnectWallet();
    engine.StepFrames(2);
    EXPECT_TRUE(Heard("disconnected 0x1111111111111111111111111111111111111111"));
    EXPECT_FALSE(OmnaraController::IsConnected());
    // The disconnect also clears the chosen NFT, which was "7" after the restore.
    EXPECT_TRUE(OmnaraController::WalletData().SelectedNftData()->NftId.empty());
    EXPECT_EQ(bridge.ReceivedFrames().size(), framesBefore);
    // The client and its socket stay as they were, since the restored wallet never had a session
    // on them.
    EXPECT_EQ(Count("socket disconnected"), 0);
}

TEST_F(OmnaraWalletTest, ConnectingWhileConnectedDisconnectsMakesANewClientAndThenOpensTheWallet) {
    UseWallet({});
    OmnaraController& root = Start();
    root.OpenDeepLink();
    ASSERT_TRUE(Pump([this] { return Count(std::string("polygon ") + Account) == 1; }));
    // The same call as before, but now with a wallet connected. It ends the old session, waits for
    // a new client and opens the link by itself; the test does nothing more than step frames.
    root.OpenDeepLink();
    ASSERT_TRUE(Pump([this] { return Count(std::string("polygon ") + Account) == 2; }));
    EXPECT_TRUE(Heard(std::string("disconnected ") + Account));
    // One from Start and one for the replacement: the second connection does not prepare a further
    // client.
    EXPECT_EQ(Count("prepared"), 2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OpenDeepLink", "SessionRequest", "Approved", "Disconnected",
                                                 "OpenDeepLink", "SessionRequest", "Approved"}));
    // Index 3 is the fourth call, "Disconnected"; its "by" tells that the game ended the session
    // and not the wallet.
    EXPECT_EQ(wallet->app.Record().Calls()[3]["by"], "game");
    // Each session has its own link, and the check below searches for the secrets of both.
    EXPECT_EQ(wallet->links.size(), 2U);
    ExpectNoSecretWritten();
}

TEST_F(OmnaraWalletTest, TheWalletEndingTheSessionDisconnects) {
    device::WalletAppSettings leaving;
    // The wallet ends the session by itself after half a second, well within Pump's 30 seconds.
    leaving.disconnectAfterSeconds = 0.5;
    UseWallet(leaving);
    OmnaraController& root = Start();
    root.OpenDeepLink();
    ASSERT_TRUE(Pump([this] { return Heard(std::string("disconnected ") + Account); }));
    EXPECT_FALSE(OmnaraController::IsConnected());
    // Waited for separately, as the new client may be ready some frames after the disconnect is
    // heard.
    ASSERT_TRUE(Pump([this] { return Count("prepared") == 2; }));
}

// A restored wallet, then the key D down for a frame: the wallet still connected, or not.
class OmnaraDebugKeyTest : public OmnaraWalletTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OmnaraDebugKeyTest, KeyDDisconnectsOnlyWithTheDebugKeys) {
    engine::UiSystem keyboard(engine);
    // Set before Start, so the SDK comes up with the build kind under test.
    engine::Settings::SetCurrent(norvo::DevelopmentBuild{GetParam()});
    UseWallet({});
    // A restored wallet is connected without a round trip over the bridge.
    preferences.SetString("key-omnara-wallet-address", Account);
    Start();
    ASSERT_TRUE(OmnaraController::IsConnected());
    // The key stays down for two frames before its release, so a frame can see the press.
    engine::Input::QueueKey(engine::KeyCode::D, true);
    engine.StepFrames(2);
    engine::Input::QueueKey(engine::KeyCode::D, false);
    engine.StepFrames(2);
    // With true the key disconnects, so IsConnected is false and equals !true; with false the
    // wallet stays connected and nothing is heard.
    EXPECT_EQ(OmnaraController::IsConnected(), !GetParam());
    EXPECT_EQ(Heard(std::string("disconnected ") + Account), GetParam());
}

// Bool() runs the test twice, with false and with true.
INSTANTIATE_TEST_SUITE_P(DebugKeys, OmnaraDebugKeyTest, ::testing::Bool());

TEST_F(OmnaraWalletTest, TheRemoteSwitchOffTakesTheWholeSdkDown) {
    UseWallet({});
    OmnaraController& root = Start();
    // References that turn null when their object is destroyed; root itself dangles after the
    // switch-off and cannot be asked.
    const engine::ObjectRef<engine::GameObject> rootObject(root.GetGameObject());
    const engine::ObjectRef<device::WalletConnectClient> client(root.WalletConnectInstance());
    device::LocalRemoteConfig switchedOff;
    // Atomic because the callback may come on another thread while this one waits.
    std::atomic<bool> defaultsSet{false};
    switchedOff.SetDefaultsAsync({{"omnaraActive", "false"}}, [&](bool) { defaultsSet = true; });
    ASSERT_TRUE(platform_clients::testing::WaitUntil([&] { return defaultsSet.load(); }));
    // Made current only once the defaults are in, so the gate cannot read the switch before its
    // "false" is set.
    device::RemoteConfig::SetCurrent(&switchedOff);
    // The gate's word, as it gives it once the framework's modules have completed.
    OmnaraRemoteController::RemoteValuesActivated.Invoke();
    // A single frame is enough for the whole teardown that the checks below expect.
    engine.Step();
    // switchedOff is a local, so the pointer to it is cleared before it goes out of scope.
    device::RemoteConfig::SetCurrent(nullptr);
    EXPECT_EQ(rootObject.Get(), nullptr);
    EXPECT_EQ(client.Get(), nullptr);
    EXPECT_FALSE(OmnaraController::IsInitialized());
    EXPECT_EQ(OvoPlatformController::Client(), nullptr);
    EXPECT_TRUE(OmnaraRemoteController::IsDisposed());
    // The quit reached the analytics once: its session ended as at the application's quit.
    EXPECT_EQ(log.Count("Sending An Event With Name:SDKSession_End"), 1);
}

}  // namespace
}  // namespace omnara

/*
 * Registers the templates the SDK is built from and hooks its start into the engine's scene
 * loading. Install only records what to do: the root object is made later from its template, and
 * the wallet-connect client's template is used each time the root controller needs a new client.
 * Settings flow from OmnaraWalletSettings into the client's options at that moment.
 */
#include "web3/OmnaraStartup.h"

#include <memory>

#include "device/wallet_app/WalletApp.h"
#include "device/wallet_connect/WalletConnectClient.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/Settings.h"
#include "web3/DontDestroyOnLoad.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/OmnaraConfigs.h"
#include "web3/OmnaraController.h"
#include "web3/OmnaraPanelTemplates.h"
#include "web3/OmnaraWalletSettings.h"
#include "web3/OvoLogger.h"
#include "web3/OvoPlatformController.h"
#include "web3/WalletBridgeSocket.h"

namespace omnara {
namespace {

// Runs for each client made, so a replacement reads the current settings again.
void BuildWalletConnect(engine::GameObject& client) {
    const OmnaraWalletSettings& settings = engine::Settings::Current<OmnaraWalletSettings>();
    device::WalletConnectOptions options;
    options.bridgeUrl = settings.bridgeUrl;
    options.peerName = settings.peerName;
    options.peerUrl = settings.peerUrl;
    options.peerDescription = settings.peerDescription;
    options.transport = [](engine::GameObject& owner) { return std::make_unique<WalletBridgeSocket>(owner); };
    // The request holds the session key: it goes to the wallet app alone, never to a browser
    // opener that logs its URL.
    options.openWalletApp = [](const std::string& uri) {
        // Looked up when a request is opened, not when the client is built; without a wallet app
        // the request is dropped with a warning.
        if (device::WalletApp* app = device::WalletApp::Current()) {
            app->OpenDeepLink(uri);
        } else {
            OvoLogger::LogWarning("No wallet app to open the connect request");
        }
    };
    // Configured while the template is built, because the root controller calls Initialize right
    // after instantiating it.
    client.AddComponent<device::WalletConnectClient>().Configure(std::move(options));
}

}  // namespace

void OmnaraStartup::Install(engine::Engine& engine) {
    OmnaraPanelTemplates::Register(engine.GetWorld().Templates());
    engine.GetWorld().Templates().Register(RootTemplate, [&engine](engine::GameObject& root) {
        root.AddComponent<DontDestroyOnLoad>();
        root.AddComponent<MainThreadDispatcher>();
        root.AddComponent<OmnaraController>();
        // The panel goes with the root: switched off, the SDK's screens leave with it.
        engine.GetWorld().Instantiate(OmnaraPanelTemplates::Panel, &root.GetTransform());
    });
    // Uses the controller's own constant, so the name registered here and the one it instantiates
    // can't drift apart.
    engine.GetWorld().Templates().Register(OmnaraController::WalletConnectTemplate, &BuildWalletConnect);
    // The callbacks hold the engine by reference, so it must outlive them. The configuration is
    // read before the root exists, so the root's components can rely on it.
    engine.AddBeforeFirstSceneLoad([&engine] {
        OmnaraConfigs::Init();
        engine.GetWorld().Instantiate(RootTemplate);
    });
    engine.AddAfterFirstSceneLoad([] { OvoPlatformController::Init(); });
}

}  // namespace omnara

#pragma once

namespace engine {
class Engine;
}

namespace omnara {

// The SDK starts itself with the application: before the first scene its configuration is read
// and its root object made from the template "Omnara/OmnaraController" (the dispatcher and the
// root controller, kept across scenes); once the first scene has loaded the web3 platform client
// comes up and logs in. The wallet-connect client's template "Omnara/WalletConnect" is made
// under the root. The root's end closes the client.
class OmnaraStartup final {
public:
    static constexpr const char* RootTemplate = "Omnara/OmnaraController";

    static void Install(engine::Engine& engine);
};

}  // namespace omnara

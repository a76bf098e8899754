#pragma once

#include <string>
#include <vector>

#include "engine/event/ConcurrentEvent.h"
#include "engine/event/EventToken.h"
#include "web3/IController.h"

namespace omnara {

// Whether the MetaMask or the Trust Wallet app is installed, asked of the phone when the SDK
// initialises and each time the app comes back to the foreground; the answer is raised once the
// SDK has initialised.
class OmnaraWalletCheckController final : public IController, public IMono {
public:
    static constexpr const char* MetamaskPackageNameAndroid = "io.metamask";
    static constexpr const char* TrustPackageNameAndroid = "com.wallet.crypto.trustapp";
    static constexpr const char* MetamaskLinkiOS = "metamask";
    static constexpr const char* TrustLinkiOS = "com.sixdays.trust";

    static inline engine::ConcurrentEvent<bool> AnySupportedWalletInstalled;

    bool IsInitialized() const override { return _isInitialized; }
    void Init() override;
    // An answer still waiting for the SDK's initialisation is dropped.
    void Dispose() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override {}

private:
    void HandleWalletChecks();

    bool _isInitialized = false;
    std::vector<engine::EventToken> _waitingAnswers;
};

}  // namespace omnara

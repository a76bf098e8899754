#pragma once

#include "web3/ListeningBehaviour.h"

namespace omnara {

// Parts of the SDK panel shown or hidden by the wallet's state. Each reads the state when it
// wakes, then follows the root's wallet events. Main thread.

// Shown once a wallet connects on Polygon, hidden when it disconnects; hidden at wake-up when no
// wallet is connected, left as the scene made it otherwise.
class ActivateUponWalletConnect final : public ListeningBehaviour {
public:
    void Awake() override;
};

// The reverse: shown exactly while no wallet is connected.
class DeactivateUponWalletConnect final : public ListeningBehaviour {
public:
    void Awake() override;
};

// Shown exactly while an NFT is selected.
class ActivateUponNftSelection final : public ListeningBehaviour {
public:
    void Awake() override;
};

// Shown exactly while no NFT is selected.
class DeactivateUponNftSelection final : public ListeningBehaviour {
public:
    void Awake() override;
};

}  // namespace omnara

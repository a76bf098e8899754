#pragma once

#include <mutex>

#include "engine/core/GameObject.h"
#include "web3/ListeningBehaviour.h"

namespace omnara {

// Parts of the SDK panel shown or hidden by the wallet's state. Each reads the state when it
// wakes, then follows the root's wallet events. Main thread.
class StateFollowingBehaviour : public ListeningBehaviour {
protected:
    // Shown on the first event and hidden on the second; the reverse when `reversed`.
    template <class... ShowArgs, class... HideArgs>
    void Follow(engine::BasicEvent<std::mutex, ShowArgs...>& show,
                engine::BasicEvent<std::mutex, HideArgs...>& hide, bool reversed) {
        Listen(show, [this, reversed](ShowArgs...) { GetGameObject().SetActive(!reversed); });
        Listen(hide, [this, reversed](HideArgs...) { GetGameObject().SetActive(reversed); });
    }
};

// Shown once a wallet connects on Polygon, hidden when it disconnects; hidden at wake-up when no
// wallet is connected, left as the scene made it otherwise.
class ActivateUponWalletConnect final : public StateFollowingBehaviour {
public:
    void Awake() override;
};

// The reverse: shown exactly while no wallet is connected.
class DeactivateUponWalletConnect final : public StateFollowingBehaviour {
public:
    void Awake() override;
};

// Shown exactly while an NFT is selected.
class ActivateUponNftSelection final : public StateFollowingBehaviour {
public:
    void Awake() override;
};

// Shown exactly while no NFT is selected.
class DeactivateUponNftSelection final : public StateFollowingBehaviour {
public:
    void Awake() override;
};

}  // namespace omnara

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/ConcurrentEvent.h"
#include "engine/event/EventToken.h"
#include "web3/Cancellation.h"
#include "web3/IController.h"
#include "web3/NftData.h"

namespace omnara {

class NftDownloads;

// Keeps the SDK's list of the wallet's NFTs fresh: on a wallet connected on Polygon, and after a
// level reward changed the selected NFT's balance, it reads the wallet's association count and
// fetches every NFT (token id, age check, metadata document, picture, owner), at most five at a
// time, publishing those fetched in full. One refresh at a time; triggers while one runs are
// dropped. A wallet disconnection cancels the refresh at its next cancellation point.
class OmnaraCallsController final : public IController {
public:
    using NftList = std::vector<std::shared_ptr<NftData>>;

    // The NFTs of a finished refresh, in index order (possibly none).
    static inline engine::ConcurrentEvent<const NftList&> NftDatasRefreshed;
    // The number of NFTs associated with the wallet, before they are fetched.
    static inline engine::ConcurrentEvent<int> WalletNftCountReceived;
    // A refresh ended with an error other than a cancellation.
    static inline engine::ConcurrentEvent<> Error;

    engine::ConcurrentEvent<> Initialized;

    OmnaraCallsController();
    ~OmnaraCallsController() override;

    bool IsInitialized() const override { return _isInitialized; }
    void Init() override;
    // Cancels the refresh in progress; the listeners stay subscribed.
    void Dispose() override;

    // Starts a refresh for the wallet unless one runs. Main thread.
    void RefreshNftDatas(const std::string& walletAddress);
    // Requests the running refresh's cancellation; nothing while idle.
    void CancelProcess();
    bool IsRefreshing() const { return _state->_tasksInProgress; }

    // The cancellation point: throws the cancellation error once cancellation was requested.
    static void HandleCancellation(const CancellationToken& token);

    void OnWalletConnectedToPolygon(const std::string& walletAddress);
    void OnRewardsForLevelReceived(const std::string& newBalance, const std::string& earned);
    void OnWalletDisconnected(const std::string& walletAddress);

    // What a refresh in flight shares with this controller; it may outlive the controller.
    struct State {
        std::optional<CancellationTokenSource> _cancellationTokenSource;
        bool _tasksInProgress = false;
        std::shared_ptr<NftDownloads> downloads;
    };

private:
    void ActivateCancellationToken();

    std::shared_ptr<State> _state = std::make_shared<State>();
    bool _isInitialized = false;
};

}  // namespace omnara

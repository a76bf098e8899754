#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/ConcurrentEvent.h"
#include "engine/event/EventToken.h"
#include "platform_clients/core/RequestStatus.h"
#include "web3/IController.h"
#include "web3/NftData.h"

namespace ostra {
class OstraPlatformClient;
}

namespace omnara {

class WalletData;

// The SDK's data store: the wallet session kept in the preferences across runs, the NFT list of
// the last refresh completed with each NFT's token balance and rewarding window, and the tokens a
// completed level earned for the selected NFT. The result listeners run on the web3 client's
// workers; everything the views see is handed to the main thread first.
class OmnaraDataController final : public IController {
public:
    using NftList = std::vector<std::shared_ptr<NftData>>;
    using RequestStatus = platform_clients::RequestStatus;

    static constexpr const char* KEY_WALLET_ADDRESS = "key-omnara-wallet-address";
    static constexpr const char* KEY_SELECTED_NFT_ID = "key-omnara-selected-nft-id";
    static constexpr const char* KEY_OWNER_ADDRESS = "key-omnara-owner-address";
    // The balance pass's wait: checks per pass, and the time between two.
    static constexpr int MaxBalanceChecks = 500;
    static constexpr float BalanceCheckSeconds = 0.01f;
    // Real time between a completed level and its balance request.
    static constexpr float RewardCheckDelaySeconds = 5.0f;

    // A completed level changed the selected NFT's balance: the new balance and the tokens
    // earned, each with two decimals.
    static inline engine::ConcurrentEvent<const std::string&, const std::string&> RewardsForLevelReceived;
    // One NFT's rewarding window has been answered.
    static inline engine::ConcurrentEvent<const std::shared_ptr<NftData>&> NftDataUpdated;
    // A balance pass has finished, with the list it completed.
    static inline engine::ConcurrentEvent<const NftList&> AllNftDatasUpdateCompleted;
    // The stored selection is not among the wallet's NFTs.
    static inline engine::ConcurrentEvent<> SelectedNftGone;

    engine::ConcurrentEvent<> Initialized;

    ~OmnaraDataController() override;

    bool IsInitialized() const override { return _isInitialized; }
    void Init() override;
    void Dispose() override;

    // The NFTs of the last finished refresh, in its order; none before the first. A copy of the
    // one whole list, whichever thread asks.
    static std::optional<NftList> NftDatas();

    static bool HasWalletAddress();
    static std::string GetWalletAddress();
    static void SaveWalletAddress(const std::string& address);
    static bool HasSelectedNft();
    static std::string GetSelectedNftId();
    static void SaveNftId(const std::string& nftId);
    static bool HasOwnerAddress();
    static std::string GetOwnerAddress();
    static void SaveOwnerAddress(const std::string& ownerAddress);

    void OnWalletConnectedToPolygon(const std::string& walletAddress);
    void OnWalletDisconnected(const std::string& walletAddress);
    void OnWalletDataChanged(const WalletData& sender, const std::string& propertyName);
    void OnNftDatasRefreshed(const NftList& nftDatas);
    void OnNftSelectionPanelClicked();
    void OnLevelCompleted(int levelId);
    void OnRewardingWindowRequestResulted(const std::string& nftId, std::int64_t rewardingWindow,
                                          RequestStatus status);
    void GetTokenBalancesForReward();

private:
    struct Pass;
    using BalanceAnswer = std::function<void(ostra::OstraPlatformClient& client, const std::string& nftId,
                                             const std::string& kroBalance)>;
    void RunBalancePass(const NftList& nftDatas);
    void AskNext(const std::shared_ptr<Pass>& pass);
    void WaitForAnswer(const std::shared_ptr<Pass>& pass);
    void FinishPass(const std::shared_ptr<Pass>& pass);
    // Asks the web3 platform for the NFT's balance; the answer goes to the handler once, with the
    // first final result for that NFT. Results the client sends again leave the registration.
    void RequestBalance(const std::string& nftId, BalanceAnswer answer);
    void OnTokenBalanceRequestResulted(ostra::OstraPlatformClient& client, const std::string& nftId,
                                       const std::string& kroBalance);
    void OnTokenBalanceRequestForRewardResulted(const std::string& nftId, const std::string& kroBalance);
    // Unsubscribes from the client and lets go of it: at the controller's Dispose, or earlier when
    // the client is disposed first.
    void ReleaseClient();
    static std::shared_ptr<NftData> FindNft(const std::string& nftId);
    static void SetNftDatas(NftList nftDatas);

    // Whether a balance pass's current NFT has been answered; true at start.
    static inline std::atomic<bool> _requestCompleted{true};
    static inline std::mutex _nftDatasMutex;
    static inline std::optional<NftList> _nftDatas;

    bool _isInitialized = false;
    // The client whose result events Init subscribed to, until it or this controller goes. Held
    // while a request is made on it, so the client's disposal waits for that request.
    std::mutex _clientMutex;
    ostra::OstraPlatformClient* _client = nullptr;
    // The balance registrations still waiting for their final result; shared with them, since
    // one may end itself while this controller goes.
    struct Registrations {
        std::mutex mutex;
        std::vector<engine::EventToken> tokens;
    };
    std::shared_ptr<Registrations> _balanceRegistrations = std::make_shared<Registrations>();
    // Outlives this controller in the callbacks it hands out, which stop once it is cleared.
    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace omnara

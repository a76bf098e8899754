#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "game/records/ProductTypes.h"
#include "game/store/AnalyticsController.h"

namespace device {
class AppAnalytics;
class GameAnalytics;
}  // namespace device

namespace norvo {
class IntegrationEvents;
}

namespace quendle {

class FacebookController;
class LifeController;
class NetworkController;
class PurchaseController;
class TenjinController;
class UserController;

// The game's analytics fan-out: each fact the game reports once goes to every sink that wants it,
// in that sink's names: the social network's app events, the app-analytics service (only while
// the profile says it is available), the game-analytics service and the install-attribution
// service (purchases), the publisher
// framework's tracking API, whose game events its own analytics module passes on, and the web3
// SDK (levels). A sink that is not ready drops the fact; the web3 SDK queues its own.
class FanOutAnalyticsController final : public AnalyticsController {
public:
    // A level end is reported this long in game time after the call, with the player's state as
    // it is then; one still waiting when the app quits is reported at the quit, so none is lost.
    static constexpr double LevelEndReportDelaySeconds = 0.3;
    static constexpr float MaxNetworkResponseTime = 100000.0F;

    void Start() override;
    void OnApplicationQuit() override;

    void SendSegment(int segmentId) override;
    void SendInternetConnectionEvent() override;
    void SendLevelStartEvent(int level, int levelVersion) override;
    void SendLevelEndEvent(int level, int levelVersion, bool success, int playTime,
                           bool moreMovesUsed) override;
    void SendDay1RetentionEvent() override;
    void SendDay3RetentionEvent() override;
    void SendDay7RetentionEvent() override;
    void SendAdvertisementEvent(const std::string& state) override;
    void SendRewardedVideoShowLocationEvent(const std::string& location) override;
    void SendTutorialComplete() override;
    void SendUsePowerupEvent(PowerUpTypes type) override;
    void SendAttributionChannel(const std::string& channelName, const std::string& trackerId) override;
    void SendNetworkEvent(const std::string& requestName, bool success, float responseTime,
                          const std::string& failReason) override;
    void SendMatchCompleteRequestStatusEvent(int count) override;
    void SendAbTestEvents() override;

    void OnPurchaseItemSucceed(ProductTypes productType, const std::string& productId,
                               const std::string& transactionId, const std::string& receipt,
                               const std::string& currency, double amount, bool alreadyPurchased);

private:
    struct LevelEnd {
        int level = 0;
        int levelVersion = 0;
        bool success = false;
        int playTime = 0;
        bool moreMovesUsed = false;
    };

    struct PendingLevelEnd {
        std::uint64_t id = 0;
        LevelEnd end;
    };

    // The pending report of that id, once: at its delay or at the quit, whichever comes first.
    void ReportPendingLevelEnd(std::uint64_t id);
    void ReportLevelEnd(const LevelEnd& end);
    // The purchase as a transaction of the install-attribution service, with the store's purchase
    // data and signature from the receipt.
    void ReportAttributionTransaction(const std::string& productId, const std::string& receipt,
                                      const std::string& currency, double amount);
    void ReportPurchaseToFramework(const std::string& productId, const std::string& receipt,
                                   const std::string& currency, double amount);
    // The app-analytics service while the profile says it is available; null otherwise.
    device::AppAnalytics* AvailableAppAnalytics() const;
    static device::GameAnalytics* GameAnalytics();
    // The framework's tracking API; null while the framework has no game-event module.
    static norvo::IntegrationEvents* Tracking();

    engine::ObjectRef<FacebookController> _facebookController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<PurchaseController> _purchaseController;
    engine::ObjectRef<LifeController> _lifeController;
    engine::ObjectRef<TenjinController> _tenjinController;
    std::vector<PendingLevelEnd> _pendingLevelEnds;
    std::uint64_t _nextLevelEndId = 0;
};

}  // namespace quendle

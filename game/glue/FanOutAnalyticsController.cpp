/*
 * Sends the game's events to several analytics services at once, each looked up when needed and
 * skipped when absent. Start collects the controllers and subscribes to successful purchases, and
 * OnApplicationQuit undoes that subscription. Level ends take a longer path: they are queued,
 * reported after a delay through the shared coroutine runner, and flushed at quit if still
 * waiting. A purchase goes to the social and app analytics first, then to attribution and the
 * framework, whose failures are caught separately.
 */
#include "game/glue/FanOutAnalyticsController.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "device/app_analytics/AppAnalytics.h"
#include "device/game_analytics/GameAnalytics.h"
#include "device/install_attribution/InstallAttribution.h"
#include "engine/crash_log/CrashLog.h"
#include "framework/core/BoolText.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/IntegrationEvents.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/StepServices.h"
#include "game/core/ControllerManager.h"
#include "game/glue/StoreReceipt.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/UserController.h"
#include "game/store/FacebookController.h"
#include "game/store/PurchaseController.h"
#include "game/store/StoreCatalogue.h"
#include "game/store/TenjinController.h"
#include "plugins/VeltoCoroutineController.h"
#include "web3/OmnaraEvent.h"

namespace quendle {

namespace {

// Asked for anew at each use and never kept, so a host that does not exist yet, or no longer does,
// simply gives null.
const norvo::StepServices* Services() {
    const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    return host != nullptr ? host->Services() : nullptr;
}

// Booleans as "1" or "0" for the connection event; the level-end pairs use norvo::BoolText
// instead.
std::string IntText(bool value) {
    return value ? "1" : "0";
}

}  // namespace

// Without a locator the controller references stay unset, and the methods that depend on them then
// do nothing.
void FanOutAnalyticsController::Start() {
    ControllerManager* locator = ControllerManager::Instance();
    if (locator == nullptr) {
        return;
    }
    _facebookController = locator->FacebookController;
    _userController = locator->UserController;
    _networkController = locator->NetworkController;
    _purchaseController = locator->PurchaseController;
    _lifeController = locator->LifeController;
    _tenjinController = locator->TenjinController;
    if (PurchaseController* purchases = _purchaseController.Get()) {
        purchases->OnPurchaseItemSucceed.Add(this, &FanOutAnalyticsController::OnPurchaseItemSucceed);
    }
}

void FanOutAnalyticsController::OnApplicationQuit() {
    // Takes the whole queue out before reporting. A delayed callback that still fires afterwards
    // finds no entry with its id, so no level end is sent twice.
    for (const PendingLevelEnd& pending : std::exchange(_pendingLevelEnds, {})) {
        ReportLevelEnd(pending.end);
    }
    // Matches the Add in Start; the reference may be empty by now if the purchase controller went
    // first.
    if (PurchaseController* purchases = _purchaseController.Get()) {
        purchases->OnPurchaseItemSucceed.Remove(this, &FanOutAnalyticsController::OnPurchaseItemSucceed);
    }
}

// Null unless the user controller is present, reports the service as available and the host has
// its services. A non-null result therefore also means that _userController is set, which
// OnPurchaseItemSucceed relies on.
device::AppAnalytics* FanOutAnalyticsController::AvailableAppAnalytics() const {
    const UserController* user = _userController.Get();
    const norvo::StepServices* services = Services();
    return user != nullptr && user->IsFirebaseAvailable() && services != nullptr
               ? services->appAnalytics.get()
               : nullptr;
}

device::GameAnalytics* FanOutAnalyticsController::GameAnalytics() {
    const norvo::StepServices* services = Services();
    return services != nullptr ? services->gameAnalytics.get() : nullptr;
}

// The returned object belongs to the host's event manager, so callers use it at once and do not
// store it.
norvo::IntegrationEvents* FanOutAnalyticsController::Tracking() {
    norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    return host != nullptr && host->GameEventManager() != nullptr
               ? &host->GameEventManager()->IntegrationEvents()
               : nullptr;
}

void FanOutAnalyticsController::SendSegment(int segmentId) {
    if (FacebookController* social = _facebookController.Get()) {
        // The id travels twice, as a text parameter and as the event's numeric value: segment 3
        // sends "3" and 3.0.
        social->CustomEvent("segment", {{"segmentId", std::to_string(segmentId)}},
                            static_cast<float>(segmentId));
    }
}

void FanOutAnalyticsController::SendInternetConnectionEvent() {
    FacebookController* social = _facebookController.Get();
    const NetworkController* network = _networkController.Get();
    if (social != nullptr && network != nullptr) {
        social->CustomEvent("internet_connection",
                            {{"isConnectedToInternet", IntText(network->IsNetworkConnected())}});
    }
}

void FanOutAnalyticsController::SendLevelStartEvent(int level, int levelVersion) {
    (void)levelVersion;
    const UserController* user = _userController.Get();
    // Both reports below carry the player's gold, so without a user neither is sent.
    if (user == nullptr) {
        return;
    }
    if (norvo::IntegrationEvents* tracking = Tracking()) {
        tracking->StartLevel(level, user->GetGold());
    }
    // A refusal is already logged by the SDK; the game plays on without its record.
    (void)omnara::OmnaraEvent::OnLevelStarted(level, user->GetGold());
}

// Only queues the result and schedules its report. The level's own facts are fixed here, while
// gold, lives and power-ups are read when the report goes out.
void FanOutAnalyticsController::SendLevelEndEvent(int level, int levelVersion, bool success, int playTime,
                                                  bool moreMovesUsed) {
    // A fresh id for each end keeps two attempts at the same level apart, and stays valid when
    // other entries are erased and positions in the vector shift.
    const std::uint64_t id = ++_nextLevelEndId;
    _pendingLevelEnds.push_back({id, {level, levelVersion, success, playTime, moreMovesUsed}});
    // The shared runner outlives the scene, so a level left for the menu is still reported.
    velto::VeltoCoroutineController::DoAfterGivenTime(
        LevelEndReportDelaySeconds, [self = engine::ObjectRef<FanOutAnalyticsController>(this), id] {
            if (FanOutAnalyticsController* analytics = self.Get()) {
                analytics->ReportPendingLevelEnd(id);
            }
        });
}

void FanOutAnalyticsController::ReportPendingLevelEnd(std::uint64_t id) {
    const auto found = std::find_if(_pendingLevelEnds.begin(), _pendingLevelEnds.end(),
                                    [id](const PendingLevelEnd& pending) { return pending.id == id; });
    // Already reported by the flush at quit.
    if (found == _pendingLevelEnds.end()) {
        return;
    }
    // Copied before the erase, which invalidates the iterator and the entry it points to.
    const LevelEnd end = found->end;
    _pendingLevelEnds.erase(found);
    ReportLevelEnd(end);
}

// Sends one finished level to app analytics, the framework's tracking and the web3 SDK. Called by
// the delayed callback and by the flush at quit, in both cases after the entry has left the queue.
void FanOutAnalyticsController::ReportLevelEnd(const LevelEnd& end) {
    if (device::AppAnalytics* appAnalytics = AvailableAppAnalytics()) {
        appAnalytics->LogEvent("level_end_velto",
                               {{"level", std::int64_t{end.level}},
                                {"level_version", std::int64_t{end.levelVersion}},
                                {"level_success", std::int64_t{end.success ? 1 : 0}},
                                {"play_time", std::int64_t{end.playTime}},
                                {"is_more_moves_used", std::int64_t{end.moreMovesUsed ? 1 : 0}}});
    }
    const UserController* user = _userController.Get();
    const LifeController* lives = _lifeController.Get();
    // The app analytics event above needs neither lives nor gold and has already gone out; the
    // remaining reports need both controllers.
    if (user == nullptr || lives == nullptr) {
        return;
    }
    const std::vector<PowerUpDTO>& powerUps = user->GetPowerUpList();
    // A player with fewer than three power-ups reports 0 for the missing ones instead of reading
    // past the list.
    const auto powerUpAmount = [&](std::size_t index) {
        return index < powerUps.size() ? powerUps[index].powerUpAmount : 0;
    };
    // At least 1, because it is the divisor of the remainder below and a zero would be undefined.
    const int refill = std::max(lives->TimestampUnitFill(), 1);
    // The remainder of the time to full lives is the wait for the next one: with a refill of 1800
    // and 4000 left, 4000 % 1800 gives 400. A negative remainder is reported as 0.
    const int toNextLife = std::max(lives->CalculateTimestampToFullLife() % refill, 0);
    float chestProgress = 0.0F;
    // Stays 0 without a quest or with a required amount of zero, which also avoids the division. 3
    // of 12 bricks gives 0.25.
    if (const auto& quest = user->GetDestroyBricksQuest(); quest && quest->requiredDestroyAmount > 0) {
        chestProgress = static_cast<float>(quest->currentDestroyAmount) /
                        static_cast<float>(quest->requiredDestroyAmount);
    }
    // Read once, so the pair list and the direct arguments below report the same amount.
    const int gold = user->GetGold();
    // The order matters: "level" and "play_time" must stay the first two, since the web3 list
    // further down is cut by position.
    std::vector<norvo::IntegrationEvents::CustomEventParameter> pairs{
        {"level", std::to_string(end.level)},
        {"play_time", std::to_string(end.playTime)},
        {"life_count", std::to_string(lives->GetCurrentLife())},
        {"is_unlimited_life_active", norvo::BoolText(lives->IsLifeInfinite())},
        {"unlimited_time_left", std::to_string(std::max(lives->CalculateTimestampToEndInfiniteLife(), 0))},
        {"gold", std::to_string(gold)},
        {"powerup_1_amount", std::to_string(powerUpAmount(0))},
        {"powerup_2_amount", std::to_string(powerUpAmount(1))},
        {"powerup_3_amount", std::to_string(powerUpAmount(2))},
        {"time_to_next_life", std::to_string(toNextLife)},
        // Invariant, so the wire value does not change with the phone's language.
        {"brick_chest_progress", norvo::NorvoExtensions::ToInvariantRoundTripString(chestProgress)},
        {"is_more_moves_used", norvo::BoolText(end.moreMovesUsed)}};
    // Shared by the framework's tracking event and the web3 custom event, so both record the
    // outcome under one name.
    const char* customName = end.success ? "level_passed_custom" : "level_failed_custom";
    if (norvo::IntegrationEvents* tracking = Tracking()) {
        // A lost level always reports its progress as whole.
        tracking->FinishLevel(end.success, end.level, gold, 1.0F, &pairs);
        tracking->NewTrackingEvent(customName, &pairs);
    }
    // The same pairs less "level" and "play_time": the web3 SDK adds the level itself and keeps
    // its own play time.
    omnara::OmnaraEvent::CustomParameters web3Pairs;
    // Skips the first two entries by position, so the twelve pairs above become ten here. A pair
    // inserted at the front would shift the cut.
    for (auto pair = pairs.begin() + 2; pair != pairs.end(); ++pair) {
        web3Pairs.emplace_back(pair->name, pair->value);
    }
    // A refusal is already logged by the SDK; the game plays on without its record.
    if (end.success) {
        (void)omnara::OmnaraEvent::OnLevelCompleted(end.level, gold, web3Pairs);
    } else {
        (void)omnara::OmnaraEvent::OnLevelFailed(end.level, 1.0F, web3Pairs);
    }
    (void)omnara::OmnaraEvent::SendCustomEvent(customName, web3Pairs);
}

void FanOutAnalyticsController::SendDay1RetentionEvent() {
    if (FacebookController* social = _facebookController.Get()) {
        social->LogDay1RetentionEvent();
    }
}

void FanOutAnalyticsController::SendDay3RetentionEvent() {
    if (FacebookController* social = _facebookController.Get()) {
        social->LogDay3RetentionEvent();
    }
}

void FanOutAnalyticsController::SendDay7RetentionEvent() {
    if (FacebookController* social = _facebookController.Get()) {
        social->LogDay7RetentionEvent();
    }
}

void FanOutAnalyticsController::SendAdvertisementEvent(const std::string& state) {
    if (FacebookController* social = _facebookController.Get()) {
        social->CustomEvent("advertisement", {{"state", state}});
    }
    if (device::AppAnalytics* appAnalytics = AvailableAppAnalytics()) {
        // Here the state is itself the event name, while the social event above has a fixed name
        // and carries the state as a parameter.
        appAnalytics->LogEvent(state);
    }
}

void FanOutAnalyticsController::SendRewardedVideoShowLocationEvent(const std::string& location) {
    if (FacebookController* social = _facebookController.Get()) {
        social->CustomEvent("rewardedVideo", {{"rewardedVideoShowLocation", location}});
    }
}

void FanOutAnalyticsController::SendTutorialComplete() {
    if (device::AppAnalytics* appAnalytics = AvailableAppAnalytics()) {
        appAnalytics->LogEvent(std::string(device::app_analytics_names::EventTutorialComplete));
    }
    if (FacebookController* social = _facebookController.Get()) {
        social->LogCompletedTutorialEvent("1", true);
    }
}

void FanOutAnalyticsController::SendUsePowerupEvent(PowerUpTypes type) {
    FacebookController* social = _facebookController.Get();
    if (social == nullptr) {
        return;
    }
    // A type outside the cases below leaves this empty, and the event is then sent without a
    // "type".
    FacebookController::EventParameters parameters;
    switch (type) {
        case PowerUpTypes::Thunder:
            parameters = {{"type", "thunder"}};
            break;
        case PowerUpTypes::DoubleBalls:
            parameters = {{"type", "doubleBall"}};
            break;
        case PowerUpTypes::RandomLaser:
            parameters = {{"type", "laser"}};
            break;
    }
    social->CustomEvent("powerup-used", parameters);
}

void FanOutAnalyticsController::SendAttributionChannel(const std::string& channelName,
                                                       const std::string& trackerId) {
    if (FacebookController* social = _facebookController.Get()) {
        social->CustomEvent("attribution", {{"channelName", channelName}, {"trackerId", trackerId}});
    }
}

void FanOutAnalyticsController::SendNetworkEvent(const std::string& requestName, bool success,
                                                 float responseTime, const std::string& failReason) {
    FacebookController* social = _facebookController.Get();
    if (social == nullptr) {
        return;
    }
    // Request and outcome are joined into one value: a request named "login" gives "login-success"
    // or "login-fail".
    FacebookController::EventParameters parameters{
        {"status", requestName + (success ? "-success" : "-fail")}};
    // The reason is added whenever there is one, whatever the success flag says; an empty one is
    // left out entirely.
    if (!failReason.empty()) {
        parameters.emplace_back("reason", failReason);
    }
    // Longer response times are cut to the maximum, so one stalled request cannot dominate the
    // event's values.
    social->CustomEvent("network", parameters, std::min(responseTime, MaxNetworkResponseTime));
}

void FanOutAnalyticsController::SendMatchCompleteRequestStatusEvent(int count) {
    if (FacebookController* social = _facebookController.Get()) {
        social->CustomEvent("matchCompleteRequestStatus", {{"count", std::to_string(count)}});
    }
}

// Both controllers are needed: one holds the test group, the other sends it.
void FanOutAnalyticsController::SendAbTestEvents() {
    FacebookController* social = _facebookController.Get();
    const UserController* user = _userController.Get();
    if (social != nullptr && user != nullptr) {
        social->CustomEvent("ab-test", {{"subscription-popup-ab-status",
                                         std::to_string(user->GetSubscriptionPopupABStatus())}});
    }
}

// Runs for each successful purchase raised by the purchase controller. The parameter list has to
// match that event, since Start and OnApplicationQuit bind this method to it.
void FanOutAnalyticsController::OnPurchaseItemSucceed(ProductTypes productType, const std::string& productId,
                                                      const std::string& transactionId,
                                                      const std::string& receipt, const std::string& currency,
                                                      double amount, bool alreadyPurchased) {
    (void)transactionId;
    // Already granted by the backend: every sink has heard of it.
    if (alreadyPurchased) {
        return;
    }
    const PurchaseController* purchases = _purchaseController.Get();
    // With the purchase controller gone, the purchase counts as no subscription and the social
    // event carries 0.
    const bool subscription = purchases != nullptr && purchases->IsSubscriptionProduct(productType);
    if (FacebookController* social = _facebookController.Get()) {
        social->LogPurchasedEvent(1, std::string(ToString(productType)), productId, currency,
                                  static_cast<float>(amount), subscription ? 1 : 0);
    }
    if (device::AppAnalytics* appAnalytics = AvailableAppAnalytics()) {
        // Needs no null check: AvailableAppAnalytics gives a service only when the user controller
        // is present.
        const UserController* user = _userController.Get();
        appAnalytics->LogEvent("purchase",
                               {{"currency", currency},
                                {"productId", productId},
                                {"amount", static_cast<double>(static_cast<float>(amount))},
                                {"ab_group", std::int64_t{user->GetSubscriptionPopupABStatus()}}});
    }
    // Each scope reports its own failure, so a receipt the attribution service cannot take still
    // leaves the framework's and game analytics' reports to go out.
    try {
        ReportAttributionTransaction(productId, receipt, currency, amount);
    } catch (const std::exception& failure) {
        engine::CrashLog::Current().RecordException("the attribution transaction", failure.what());
    }
    try {
        // Runs even if the attribution report has thrown, because that exception was caught and
        // recorded above.
        ReportPurchaseToFramework(productId, receipt, currency, amount);
    } catch (const std::exception& failure) {
        engine::CrashLog::Current().RecordException("the purchase report", failure.what());
    }
}

// Does nothing without an attribution instance. Otherwise the receipt decides: one that is not
// JSON is passed over quietly, a faulty one throws for the caller to record, and a readable one is
// sent with its purchase data and signature.
void FanOutAnalyticsController::ReportAttributionTransaction(const std::string& productId,
                                                             const std::string& receipt,
                                                             const std::string& currency, double amount) {
    const TenjinController* attribution = _tenjinController.Get();
    device::InstallAttributionInstance* instance =
        attribution != nullptr ? attribution->GetTenjinInstance() : nullptr;
    if (instance == nullptr) {
        return;
    }
    const ReceiptPurchase purchase = ReceiptPurchase::Read(receipt);
    switch (purchase.reading) {
        case ReceiptPurchase::Reading::NotJson:
            return;
        case ReceiptPurchase::Reading::Faulty:
            // The fault names what is missing, never the receipt.
            throw std::invalid_argument(purchase.fault);
        case ReceiptPurchase::Reading::Read:
            // Reports a quantity of 1 and no value for the optional argument; the purchase data
            // and signature come from the parsed receipt, not from the raw text.
            instance->Transaction(productId, currency, 1, amount, std::nullopt, purchase.purchaseData,
                                  purchase.signature);
            return;
    }
}

void FanOutAnalyticsController::ReportPurchaseToFramework(const std::string& productId,
                                                          const std::string& receipt,
                                                          const std::string& currency, double amount) {
    const PurchaseController* purchases = _purchaseController.Get();
    const StoreProduct* product =
        purchases != nullptr ? purchases->FindStoreProductFromProductId(productId) : nullptr;
    // Thrown before anything is sent, so an unknown product reaches neither the framework nor game
    // analytics. The caller records the message.
    if (product == nullptr) {
        throw std::invalid_argument("no store product has the id " + productId);
    }
    const std::string kind(device::ToString(product->StoreProductType));
    if (norvo::IntegrationEvents* tracking = Tracking()) {
        // The catalogue's kind, not the purchase event's product type, decides between the
        // subscription report and the shop report.
        if (product->StoreProductType == StoreProductKind::Subscription) {
            tracking->SubscriptionResponse(receipt, currency, static_cast<float>(amount), kind, productId,
                                           true);
        } else {
            tracking->IAPResponse(receipt, currency, static_cast<float>(amount), kind, productId, "Shop",
                                  true);
        }
    }
    if (device::GameAnalytics* gameAnalytics = GameAnalytics()) {
        // The event id is built from parts joined by colons: product "coins" bought in USD gives
        // "IAP:coins:USD", with the price as its value.
        gameAnalytics->AddDesignEvent("IAP:" + productId + ":" + currency, static_cast<float>(amount));
    }
}

}  // namespace quendle

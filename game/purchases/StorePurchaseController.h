#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "device/store/PlatformStore.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "game/records/PurchaseResponseDTO.h"
#include "game/store/PurchaseController.h"
#include "game/store/StoreCatalogue.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class AdvertisementController;
class NetworkController;
class RewardController;
class SubscriptionController;
class TimeController;
class UserController;

// The game's purchases through the phone's store. Every delivered purchase is answered pending
// and queued; an endless routine has the backend verify the queue's head, and only a verified
// purchase is confirmed to the store and granted. An undecided or rejected answer doubles the
// real-time wait before the next attempt (undecided ones go to the back of the queue); a verified
// one sets it back. A delivery whose transaction is already queued is answered pending and not
// queued again, so a purchase delivered twice in one run is granted once.
class StorePurchaseController final : public PurchaseController, public device::StoreListener {
public:
    static constexpr float InitialWaitSeconds = 0.25F;

    StorePurchaseController();

    void Start() override;
    void OnDestroy() override;

    void InitializePurchasing();
    bool CheckBuyRequirements(ProductTypes product);
    void BuyProduct(ProductTypes product) override;
    bool IsInitialized() const override { return _initialized; }
    std::optional<device::SubscriptionInfo> GetSubscriptionInfo(ProductTypes product) override;
    void RestorePurchases(std::function<void(bool restored)> onComplete) override;
    void ConfirmPendingPurchase(const device::StoreItem& product);
    const std::optional<device::StoreItem>& GetCurrentProduct() const { return _currentProduct; }

    const StoreProduct* FindStoreProductFromProductId(const std::string& productId) const override;
    const StoreProduct* FindStoreProductFromCurrentProduct() const;
    bool IsSubscriptionProduct(ProductTypes product) const override;
    std::string GetProductPriceString(const std::string& productId) const override;

    float VerificationWaitSeconds() const { return _verificationProductsQueueWaitTime; }
    const std::deque<device::StoreItem>& WaitingProducts() const { return _waitingVerificationProductsQueue; }

    // The store's calls.
    void OnInitializeFailed(device::StoreInitializationFailure reason) override;
    device::PurchaseProcessingResult ProcessPurchase(const device::StoreItem& purchased) override;
    void OnPurchaseFailed(const device::StoreItem& product, StoreFailureReason reason) override;
    void OnInitialized() override;

private:
    const StoreProduct* FindRow(ProductTypes product) const;
    bool IsQueued(const std::string& transactionId) const;
    engine::Routine CheckWaitingVerificationProductsQueue();
    void VerifyHead();
    void OnVerifyPaymentRequestFinished(const PurchaseResponseDTO& answer);
    void ClaimPurchasedProducts(ProductTypes product);
    void Fail(StoreFailureReason reason);

    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<AdvertisementController> _advertisementController;
    engine::ObjectRef<SubscriptionController> _subscriptionController;
    engine::ObjectRef<TimeController> _timeController;
    engine::ObjectRef<RewardController> _rewardController;
    device::PlatformStore* _store = nullptr;
    bool _initialized = false;
    bool _isAppleStore = false;
    bool _isGooglePlayStore = false;
    bool _isInitializing = false;
    bool _isPurchasing = false;
    bool _isVerifying = false;
    float _verificationProductsQueueWaitTime = InitialWaitSeconds;
    std::optional<device::StoreItem> _currentProduct;
    std::deque<device::StoreItem> _waitingVerificationProductsQueue;
    // Introductory-price data per product id for the membership information; never filled.
    std::map<std::string, std::string> _appleIntroductoryPriceDict;
    StoreProducts _storeProducts;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "PurchaseController"};
};

}  // namespace quendle

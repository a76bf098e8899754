#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ambient/Ambient.h"

namespace device {

// The platform stores a purchase can go through.
enum class StoreName { GooglePlay, AppleAppStore };

// How a product is registered with the store.
enum class StoreProductKind : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
std::string_view ToString(StoreProductKind kind);

// Why the store could not start.
enum class StoreInitializationFailure : std::int32_t {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};

// Why a purchase did not go through, as the store and its callers name it.
enum class StoreFailureReason : std::int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};
std::string_view ToString(StoreFailureReason reason);
std::optional<StoreFailureReason> StoreFailureReasonFromName(std::string_view name);

// What the listener tells the store about a delivered purchase: finished, or kept open until it
// is confirmed.
enum class PurchaseProcessingResult : std::int32_t { Complete = 0, Pending = 1 };

// A three-way answer of the store's membership information.
enum class StoreFlag : std::int32_t { True = 0, False = 1, Unsupported = 2 };

// One product as the store holds it: its price as the store shows it, and, once bought and not
// yet consumed, the receipt and the transaction id.
struct StoreItem final {
    std::string id;
    std::string storeSpecificId;
    StoreProductKind kind = StoreProductKind::Consumable;
    bool availableToPurchase = false;
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionId;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
    std::string localizedPriceString;
};

// What the store tells about a membership it holds a receipt for.
struct SubscriptionInfo final {
    StoreFlag subscribed = StoreFlag::Unsupported;
    StoreFlag expired = StoreFlag::Unsupported;
    StoreFlag cancelled = StoreFlag::Unsupported;
    std::int64_t remainingSeconds = 0;
    // UTC seconds since 1970.
    std::int64_t expireDate = 0;
};

// The app's side of the store: every call comes on the main thread, never inside the call that
// caused it.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitializeFailed(StoreInitializationFailure reason) = 0;
    // A purchase delivered: new, left open by an earlier run, or restored.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreItem& purchased) = 0;
    virtual void OnPurchaseFailed(const StoreItem& product, StoreFailureReason reason) = 0;
    virtual void OnInitialized() = 0;
};

// The phone's in-app purchase service.
class PlatformStore {
public:
    using RestoreAnswer = std::function<void(bool success)>;

    virtual ~PlatformStore() = default;

    virtual StoreName ConfiguredStore() const = 0;
    // Registers the products (id and kind) and starts; the listener hears the outcome.
    virtual void Initialize(const std::vector<std::pair<std::string, StoreProductKind>>& products,
                            StoreListener& listener) = 0;
    // The listener hears nothing more.
    virtual void RemoveListener(const StoreListener& listener) = 0;
    // The product collection after initialisation; none for an id not registered.
    virtual std::optional<StoreItem> FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    // Finishes a purchase the listener kept open.
    virtual void ConfirmPendingPurchase(const std::string& id) = 0;
    // Delivers earlier purchases again through ProcessPurchase, then answers.
    virtual void RestoreTransactions(RestoreAnswer answer) = 0;
    // None when the store holds no receipt of the membership.
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& id) const = 0;

    static PlatformStore* Current() { return _current.Get(); }
    static PlatformStore* SetCurrent(PlatformStore* store) { return _current.Set(store); }

protected:
    PlatformStore() = default;
    PlatformStore(const PlatformStore&) = default;
    PlatformStore& operator=(const PlatformStore&) = default;

private:
    static inline constinit engine::Ambient<PlatformStore*> _current;
};

}  // namespace device

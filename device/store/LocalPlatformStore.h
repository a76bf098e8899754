#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "device/stand_in/AnswerScheduler.h"
#include "device/stand_in/CallRecord.h"
#include "device/stand_in/StandInAnswers.h"
#include "device/store/PlatformStore.h"
#include "device/store/StoreLedger.h"
#include "engine/json/JsonFields.h"

namespace device {

// A product as the store's console lists it: its price in its currency.
struct StoreListing final {
    std::string id;
    double price = 0.0;
    std::string currency;
    // As the store shows the price; made from price and currency when empty.
    std::string priceText;
    QUENDLE_JSON_FIELDS(StoreListing, id, price, currency, priceText)
};

// What the store reports of a membership it holds a receipt for (flags: True 0, False 1,
// Unsupported 2).
struct StoreMembership final {
    std::string id;
    int subscribed = 0;
    int expired = 1;
    int cancelled = 1;
    // UTC seconds since 1970.
    std::int64_t expireDate = 0;
    QUENDLE_JSON_FIELDS(StoreMembership, id, subscribed, expired, cancelled, expireDate)
};

// The settings record of the stand-in below.
struct StoreSettings final {
    static constexpr std::string_view SettingsName = "Store";
    // "GooglePlay" or "AppleAppStore".
    std::string store = "GooglePlay";
    std::vector<StoreListing> products;
    StandInAnswers initialize;
    StandInAnswers purchase;
    StandInAnswers restore;
    // How a purchase the player makes ends: "Success", or a failure reason's name
    // ("UserCancelled" for a cancel).
    std::string purchaseOutcome = "Success";
    std::vector<StoreMembership> memberships;
    QUENDLE_JSON_FIELDS(StoreSettings, store, products, initialize, purchase, restore, purchaseOutcome,
                        memberships)

    // What is wrong, "member: why"; empty when all can be.
    std::vector<std::string> Errors() const;
};

// The phone's store on this machine. Initialisation answers after its script: with the listed
// products of those registered (none listed: NoProductsAvailable), or PurchasingUnavailable for a
// scripted failure. Then every purchase paid for and not confirmed, kept in
// <data folder>/device/store_pending.json (owner-only, rewritten after each change; a file that
// does not read is set aside as ".unreadable" with one log line), is delivered again. A
// purchase answers after its script with its outcome; paid, it gets a receipt (JSON whose
// "Payload" holds JSON text with "json" and "signature") and a transaction id and stays pending
// until confirmed; a consumable is then gone, others are owned, and a restore delivers owned and
// pending non-consumables and memberships again. Every answer comes on the main thread. Calls
// are recorded in device/store.jsonl; receipts and transaction ids only as whether one was given.
class LocalPlatformStore final : public PlatformStore {
public:
    explicit LocalPlatformStore(StoreSettings settings = {});

    StoreName ConfiguredStore() const override;
    void Initialize(const std::vector<std::pair<std::string, StoreProductKind>>& products,
                    StoreListener& listener) override;
    void RemoveListener(const StoreListener& listener) override;
    std::optional<StoreItem> FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const std::string& id) override;
    void RestoreTransactions(RestoreAnswer answer) override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& id) const override;

    const StoreLedger& Ledger() const { return _ledger; }
    const CallRecord& Record() const { return _record; }
    static std::filesystem::path LedgerFile();

private:
    struct Registered {
        std::string id;
        StoreProductKind kind;
    };

    void Load();
    void Save();
    const Registered* FindRegistered(const std::string& id) const;
    const StoreListing* FindListing(const std::string& id) const;
    StoreItem ItemOf(const Registered& product) const;
    StoreItem ItemOf(const LedgerPurchase& purchase) const;
    // Hands the purchase to the listener; a Complete answer confirms it at once.
    void Deliver(const LedgerPurchase& purchase);
    LedgerPurchase NewPurchase(const Registered& product);

    StoreSettings _settings;
    ScriptedCalls _initialize;
    ScriptedCalls _purchase;
    ScriptedCalls _restore;
    StoreLedger _ledger;
    std::vector<Registered> _registered;
    StoreListener* _listener = nullptr;
    bool _initialized = false;
    mutable CallRecord _record{"store"};
    // Last, so that no answer outlives the state it touches.
    AnswerScheduler _answers;
};

}  // namespace device

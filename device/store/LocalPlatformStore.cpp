#include "device/store/LocalPlatformStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "device/stand_in/KeptFile.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/time/DeviceClock.h"

namespace device {
namespace {

constexpr const char* GooglePlayName = "GooglePlay";
constexpr const char* AppleAppStoreName = "AppleAppStore";

std::string RandomHex(std::size_t bytes) {
    auto random = engine::SecureRandom::Generate(bytes);
    return random ? engine::Hex::Encode(random.Value()) : std::string();
}

bool IsFlag(int value) {
    return value >= 0 && value <= 2;
}

bool Restorable(int kind) {
    return kind != static_cast<int>(StoreProductKind::Consumable);
}

}  // namespace

std::vector<std::string> StoreSettings::Errors() const {
    std::vector<std::string> errors;
    if (store != GooglePlayName && store != AppleAppStoreName) {
        errors.push_back("store: \"" + store + "\" is neither GooglePlay nor AppleAppStore");
    }
    if (purchaseOutcome != "Success" && !StoreFailureReasonFromName(purchaseOutcome)) {
        errors.push_back("purchaseOutcome: \"" + purchaseOutcome + "\" is Success or a failure reason");
    }
    for (std::size_t i = 0; i < products.size(); ++i) {
        if (products[i].id.empty() || !std::isfinite(products[i].price) || products[i].price < 0) {
            errors.push_back("products[" + std::to_string(i) + "]: needs an id and a price not below 0");
        }
    }
    for (std::size_t i = 0; i < memberships.size(); ++i) {
        const StoreMembership& membership = memberships[i];
        if (membership.id.empty() || !IsFlag(membership.subscribed) || !IsFlag(membership.expired) ||
            !IsFlag(membership.cancelled)) {
            errors.push_back("memberships[" + std::to_string(i) + "]: needs an id and flags of 0, 1 or 2");
        }
    }
    for (const auto& [name, answers] : {std::pair{"initialize", initialize}, std::pair{"purchase", purchase},
                                        std::pair{"restore", restore}}) {
        if (!std::isfinite(answers.delaySeconds) || answers.delaySeconds < 0 || answers.failFirst < 0) {
            errors.push_back(std::string(name) + ": a delay and failFirst not below 0");
        }
    }
    return errors;
}

LocalPlatformStore::LocalPlatformStore(StoreSettings settings)
    : _settings(std::move(settings)),
      _initialize(_settings.initialize),
      _purchase(_settings.purchase),
      _restore(_settings.restore) {
    for (const std::string& error : _settings.Errors()) {
        engine::Log::Error("[STORE] A setting is not used: " + error);
    }
    // A delay that is no time from now answers at once.
    for (StandInAnswers* answers : {&_settings.initialize, &_settings.purchase, &_settings.restore}) {
        if (!std::isfinite(answers->delaySeconds) || answers->delaySeconds < 0) {
            answers->delaySeconds = 0;
        }
    }
    _initialize.Script(_settings.initialize);
    _purchase.Script(_settings.purchase);
    _restore.Script(_settings.restore);
    Load();
}

std::filesystem::path LocalPlatformStore::LedgerFile() {
    return engine::Files::DataFolder() / "device" / StoreLedger::FileName;
}

void LocalPlatformStore::Load() {
    if (auto kept =
            ReadKeptFile<StoreLedger>(LedgerFile(), &StoreLedger::Read, "[STORE] The store's purchases",
                                      "the store starts with none")) {
        _ledger = std::move(*kept);
    }
}

void LocalPlatformStore::Save() {
    if (const auto written =
            engine::Files::WriteAllText(LedgerFile(), _ledger.ToText(), engine::FileAccess::OwnerOnly);
        !written) {
        engine::Log::Warning("[STORE] " + written.Error());
    }
}

StoreName LocalPlatformStore::ConfiguredStore() const {
    return _settings.store == AppleAppStoreName ? StoreName::AppleAppStore : StoreName::GooglePlay;
}

const LocalPlatformStore::Registered* LocalPlatformStore::FindRegistered(const std::string& id) const {
    const auto found =
        std::find_if(_registered.begin(), _registered.end(), [&](const Registered& r) { return r.id == id; });
    return found == _registered.end() ? nullptr : &*found;
}

const StoreListing* LocalPlatformStore::FindListing(const std::string& id) const {
    const auto found = std::find_if(_settings.products.begin(), _settings.products.end(),
                                    [&](const StoreListing& listing) { return listing.id == id; });
    return found == _settings.products.end() || found->id.empty() ? nullptr : &*found;
}

StoreItem LocalPlatformStore::ItemOf(const Registered& product) const {
    StoreItem item;
    item.id = product.id;
    item.storeSpecificId = product.id;
    item.kind = product.kind;
    if (const StoreListing* listing = FindListing(product.id)) {
        item.availableToPurchase = true;
        item.isoCurrencyCode = listing->currency;
        item.localizedPrice = listing->price;
        if (listing->priceText.empty()) {
            char text[64];
            std::snprintf(text, sizeof text, "%.2f %s", listing->price, listing->currency.c_str());
            item.localizedPriceString = text;
        } else {
            item.localizedPriceString = listing->priceText;
        }
    }
    // The newest receipt of the product the store still holds.
    for (const auto* list : {&_ledger.owned, &_ledger.pending}) {
        for (const LedgerPurchase& purchase : *list) {
            if (purchase.productId == product.id) {
                item.hasReceipt = true;
                item.receipt = purchase.receipt;
                item.transactionId = purchase.transactionId;
            }
        }
    }
    return item;
}

StoreItem LocalPlatformStore::ItemOf(const LedgerPurchase& purchase) const {
    const Registered* registered = FindRegistered(purchase.productId);
    StoreItem item =
        ItemOf(registered ? *registered
                          : Registered{purchase.productId, static_cast<StoreProductKind>(purchase.kind)});
    item.hasReceipt = true;
    item.receipt = purchase.receipt;
    item.transactionId = purchase.transactionId;
    return item;
}

void LocalPlatformStore::Initialize(const std::vector<std::pair<std::string, StoreProductKind>>& products,
                                    StoreListener& listener) {
    engine::JsonValue registered = engine::JsonValue::array();
    for (const auto& [id, kind] : products) {
        registered.push_back({{"id", id}, {"kind", std::string(ToString(kind))}});
    }
    _record.Add("Initialize", {{"products", std::move(registered)}});
    _listener = &listener;
    const bool fails = _initialize.NextFails();
    if (_initialize.Answers().neverAnswer) {
        return;
    }
    _answers.OnMainThread(_initialize.Answers().delaySeconds, [this, fails, products] {
        if (_listener == nullptr) {
            return;
        }
        _registered.clear();
        for (const auto& [id, kind] : products) {
            _registered.push_back({id, kind});
        }
        const bool anyListed = std::any_of(_registered.begin(), _registered.end(),
                                           [&](const Registered& r) { return FindListing(r.id) != nullptr; });
        if (fails || !anyListed) {
            const auto reason = fails ? StoreInitializationFailure::PurchasingUnavailable
                                      : StoreInitializationFailure::NoProductsAvailable;
            _record.Add("InitializeFailed", {{"reason", static_cast<int>(reason)}});
            _listener->OnInitializeFailed(reason);
            return;
        }
        _initialized = true;
        _record.Add("Initialized");
        _listener->OnInitialized();
        // What was paid for and never confirmed comes again, as a phone's store delivers it.
        for (const LedgerPurchase& purchase : std::vector<LedgerPurchase>(_ledger.pending)) {
            _answers.OnMainThread(0.0, [this, purchase] { Deliver(purchase); });
        }
    });
}

void LocalPlatformStore::RemoveListener(const StoreListener& listener) {
    if (_listener == &listener) {
        _listener = nullptr;
    }
}

std::optional<StoreItem> LocalPlatformStore::FindProduct(const std::string& id) const {
    const Registered* registered = _initialized ? FindRegistered(id) : nullptr;
    return registered ? std::optional<StoreItem>(ItemOf(*registered)) : std::nullopt;
}

void LocalPlatformStore::Deliver(const LedgerPurchase& purchase) {
    const bool stillPending = std::any_of(_ledger.pending.begin(), _ledger.pending.end(),
                                          [&](const LedgerPurchase& p) { return p == purchase; });
    _record.Add("Deliver", {{"productId", purchase.productId},
                            {"transactionIdGiven", !purchase.transactionId.empty()},
                            {"pending", stillPending}});
    if (_listener != nullptr &&
        _listener->ProcessPurchase(ItemOf(purchase)) == PurchaseProcessingResult::Complete && stillPending) {
        ConfirmPendingPurchase(purchase.productId);
    }
}

LedgerPurchase LocalPlatformStore::NewPurchase(const Registered& product) {
    const std::string transactionId = "GPA." + RandomHex(10);
    const std::int64_t time = engine::DeviceClock::Current().UtcNowMilliseconds().value;
    const engine::JsonValue data = {{"orderId", transactionId}, {"packageName", "com.quendle.game"},
                                    {"productId", product.id},  {"purchaseTime", time},
                                    {"purchaseState", 0},       {"purchaseToken", RandomHex(24)}};
    const engine::JsonValue payload = {{"json", engine::Json::Dump(data)}, {"signature", RandomHex(32)}};
    const engine::JsonValue receipt = {{"Store", _settings.store},
                                       {"TransactionID", transactionId},
                                       {"Payload", engine::Json::Dump(payload)}};
    return {product.id, static_cast<int>(product.kind), transactionId, engine::Json::Dump(receipt)};
}

void LocalPlatformStore::InitiatePurchase(const std::string& id) {
    _record.Add("Purchase", {{"productId", id}});
    const Registered* registered = _initialized ? FindRegistered(id) : nullptr;
    const bool fails = _purchase.NextFails();
    if (_purchase.Answers().neverAnswer) {
        return;
    }
    const Registered product = registered ? *registered : Registered{id, StoreProductKind::Consumable};
    const bool known = registered != nullptr && FindListing(id) != nullptr;
    _answers.OnMainThread(_purchase.Answers().delaySeconds, [this, product, known, fails] {
        const auto outcome = StoreFailureReasonFromName(_settings.purchaseOutcome);
        std::optional<StoreFailureReason> failure;
        if (!known) {
            failure = StoreFailureReason::ProductUnavailable;
        } else if (fails) {
            failure = StoreFailureReason::PurchasingUnavailable;
        } else if (outcome) {
            failure = outcome;
        } else if (_ledger.pending.size() + _ledger.owned.size() >= StoreLedger::MaxPurchases) {
            failure = StoreFailureReason::PurchasingUnavailable;
        }
        if (failure) {
            _record.Add("PurchaseFailed",
                        {{"productId", product.id}, {"reason", std::string(ToString(*failure))}});
            if (_listener != nullptr) {
                _listener->OnPurchaseFailed(ItemOf(product), *failure);
            }
            return;
        }
        LedgerPurchase purchase = NewPurchase(product);
        _ledger.pending.push_back(purchase);
        Save();
        Deliver(purchase);
    });
}

void LocalPlatformStore::ConfirmPendingPurchase(const std::string& id) {
    const auto found = std::find_if(_ledger.pending.begin(), _ledger.pending.end(),
                                    [&](const LedgerPurchase& p) { return p.productId == id; });
    _record.Add("Confirm", {{"productId", id}, {"wasPending", found != _ledger.pending.end()}});
    if (found == _ledger.pending.end()) {
        return;
    }
    LedgerPurchase confirmed = *found;
    _ledger.pending.erase(found);
    if (Restorable(confirmed.kind)) {
        std::erase_if(_ledger.owned, [&](const LedgerPurchase& p) { return p.productId == id; });
        _ledger.owned.push_back(std::move(confirmed));
    }
    Save();
}

void LocalPlatformStore::RestoreTransactions(RestoreAnswer answer) {
    _record.Add("Restore");
    const bool fails = _restore.NextFails();
    if (_restore.Answers().neverAnswer) {
        return;
    }
    _answers.OnMainThread(_restore.Answers().delaySeconds, [this, fails, answer = std::move(answer)] {
        if (!fails && _initialized) {
            std::vector<LedgerPurchase> again;
            for (const auto* list : {&_ledger.owned, &_ledger.pending}) {
                std::copy_if(list->begin(), list->end(), std::back_inserter(again),
                             [](const LedgerPurchase& p) { return Restorable(p.kind); });
            }
            for (const LedgerPurchase& purchase : again) {
                Deliver(purchase);
            }
        }
        _record.Add("Restored", {{"success", !fails && _initialized}});
        if (answer) {
            answer(!fails && _initialized);
        }
    });
}

std::optional<SubscriptionInfo> LocalPlatformStore::GetSubscriptionInfo(const std::string& id) const {
    const std::optional<StoreItem> item = FindProduct(id);
    const bool answered = item && item->hasReceipt && item->kind == StoreProductKind::Subscription;
    const auto found = std::find_if(_settings.memberships.begin(), _settings.memberships.end(),
                                    [&](const StoreMembership& m) { return m.id == id; });
    _record.Add("SubscriptionInfo", {{"productId", id}, {"answered", answered}});
    if (!answered) {
        return std::nullopt;
    }
    SubscriptionInfo info;
    if (found != _settings.memberships.end() && IsFlag(found->subscribed) && IsFlag(found->expired) &&
        IsFlag(found->cancelled)) {
        info.subscribed = static_cast<StoreFlag>(found->subscribed);
        info.expired = static_cast<StoreFlag>(found->expired);
        info.cancelled = static_cast<StoreFlag>(found->cancelled);
        info.expireDate = found->expireDate;
        info.remainingSeconds = std::max<std::int64_t>(
            0, found->expireDate - engine::DeviceClock::Current().UtcNowSeconds().value);
    }
    return info;
}

}  // namespace device

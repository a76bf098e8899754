#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/json/JsonResult.h"

namespace device {

// One purchase the store has taken payment for.
struct LedgerPurchase final {
    std::string productId;
    // Consumable 0, NonConsumable 1, Subscription 2.
    int kind = 0;
    std::string transactionId;
    std::string receipt;

    QUENDLE_JSON_FIELDS(LedgerPurchase, productId, kind, transactionId, receipt)
    friend bool operator==(const LedgerPurchase&, const LedgerPurchase&) = default;
};

// What the phone's store keeps of the app between runs: purchases paid for and not yet confirmed
// by the app (delivered again after each start), and the confirmed non-consumables and
// memberships (delivered again by a restore).
struct StoreLedger final {
    static constexpr const char* FileName = "store_pending.json";
    // A receipt the store makes is a few hundred bytes; this leaves room without letting a file
    // grow without bound.
    static constexpr std::size_t MaxReceiptBytes = 16 * 1024;
    static constexpr std::size_t MaxPurchases = 256;

    std::vector<LedgerPurchase> pending;
    std::vector<LedgerPurchase> owned;

    QUENDLE_JSON_FIELDS(StoreLedger, pending, owned)
    friend bool operator==(const StoreLedger&, const StoreLedger&) = default;

    // The file's text read and checked: product and transaction ids not empty, kinds 0 to 2,
    // receipts within their bound, every transaction id given once, no more purchases than the
    // bound, and nothing consumable among the owned.
    static engine::JsonResult<StoreLedger> Read(std::string_view text);
    std::string ToText() const;
};

}  // namespace device

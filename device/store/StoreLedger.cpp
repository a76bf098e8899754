#include "device/store/StoreLedger.h"

#include <set>

#include "engine/json/RecordJson.h"

namespace device {
namespace {

std::string Check(const StoreLedger& ledger) {
    if (ledger.pending.size() + ledger.owned.size() > StoreLedger::MaxPurchases) {
        return "more purchases than a store keeps";
    }
    std::set<std::string> transactions;
    const auto checkOne = [&](const LedgerPurchase& purchase, const char* list) -> std::string {
        const std::string which = std::string(list) + ": \"" + purchase.productId + "\"";
        if (purchase.productId.empty() || purchase.transactionId.empty()) {
            return std::string(list) + ": a purchase without a product or transaction id";
        }
        if (purchase.kind < 0 || purchase.kind > 2) {
            return which + " of no kind";
        }
        if (purchase.receipt.empty() || purchase.receipt.size() > StoreLedger::MaxReceiptBytes) {
            return which + " without a receipt it can hold";
        }
        if (!transactions.insert(purchase.transactionId).second) {
            return which + " with a transaction given twice";
        }
        return {};
    };
    for (const LedgerPurchase& purchase : ledger.pending) {
        if (std::string error = checkOne(purchase, "pending"); !error.empty()) {
            return error;
        }
    }
    for (const LedgerPurchase& purchase : ledger.owned) {
        if (std::string error = checkOne(purchase, "owned"); !error.empty()) {
            return error;
        }
        if (purchase.kind == 0) {
            return "owned: \"" + purchase.productId + "\" is consumed, not owned";
        }
    }
    return {};
}

}  // namespace

engine::JsonResult<StoreLedger> StoreLedger::Read(std::string_view text) {
    auto read = engine::RecordJson::FromText<StoreLedger>(text);
    if (!read) {
        return read;
    }
    if (std::string error = Check(*read); !error.empty()) {
        return engine::JsonResult<StoreLedger>::Failure(error);
    }
    return read;
}

std::string StoreLedger::ToText() const {
    return engine::RecordJson::ToText(*this);
}

}  // namespace device

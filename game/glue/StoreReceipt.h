#pragma once

#include <string>
#include <string_view>

namespace quendle {

// What the attribution service takes of a store receipt: the receipt is a JSON object whose
// "Payload" holds JSON text with the store's purchase data under "json" and its signature under
// "signature".
struct ReceiptPurchase {
    enum class Reading {
        // The receipt is not JSON at all: there is nothing to attribute, and nothing to report.
        NotJson,
        Read,
        // A JSON receipt without what the service needs; `fault` says what, without quoting it.
        Faulty,
    };

    Reading reading = Reading::NotJson;
    std::string purchaseData;
    std::string signature;
    std::string fault;

    static ReceiptPurchase Read(std::string_view receipt);
};

}  // namespace quendle

// The purchase report's reading of a store receipt for the install-attribution service
// (ReceiptPurchase::Read): the receipt comes from the store as it stands. A receipt is skipped
// exactly when it is no JSON; one that reads gives its payload's purchase data and signature as
// they stand; a faulty one names its fault in one of the reader's own texts, quoting nothing of
// the receipt, since the fault goes to the crash reporter.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "engine/json/Json.h"
#include "game/glue/StoreReceipt.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::set<std::string> faults{"the receipt has no \"Payload\" text",
                                              "the receipt's \"Payload\" is not JSON",
                                              "the receipt's \"Payload\" has no \"json\" text",
                                              "the receipt's \"Payload\" has no \"signature\" text"};
    const std::string text(reinterpret_cast<const char*>(data), size);
    const quendle::ReceiptPurchase read = quendle::ReceiptPurchase::Read(text);
    const auto parsed = engine::Json::Parse(text);
    FUZZ_CHECK((read.reading == quendle::ReceiptPurchase::Reading::NotJson) == !parsed,
               "a receipt was skipped though it is JSON, or read though it is not");
    switch (read.reading) {
        case quendle::ReceiptPurchase::Reading::NotJson:
            break;
        case quendle::ReceiptPurchase::Reading::Faulty:
            FUZZ_CHECK(faults.contains(read.fault), "a fault in no text of the reader's: " + read.fault);
            FUZZ_CHECK(read.purchaseData.empty() && read.signature.empty(),
                       "a faulty receipt gave its parts");
            break;
        case quendle::ReceiptPurchase::Reading::Read: {
            FUZZ_CHECK(read.fault.empty(), "a read receipt has a fault");
            const auto payload = engine::Json::Parse((*parsed)["Payload"].get<std::string>());
            FUZZ_CHECK(payload && (*payload)["json"] == read.purchaseData &&
                           (*payload)["signature"] == read.signature,
                       "the parts are not the payload's as they stand");
            break;
        }
    }
    return 0;
}

// The store stand-in's file of purchases paid for and not yet confirmed, as a later run finds it
// in the data folder. A file that reads is held as it stands and writes back the same; one that
// does not is set aside whole and the store starts empty. Either way every pending purchase is
// delivered once after the start, and confirming it leaves a file that reads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "device/store/LocalPlatformStore.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

using device::LocalPlatformStore;
using device::StoreLedger;

struct Counting final : device::StoreListener {
    int delivered = 0;
    void OnInitializeFailed(device::StoreInitializationFailure) override {}
    device::PurchaseProcessingResult ProcessPurchase(const device::StoreItem& purchased) override {
        FUZZ_CHECK(purchased.hasReceipt, "a purchase was delivered without its receipt");
        ++delivered;
        return device::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const device::StoreItem&, device::StoreFailureReason) override {}
    void OnInitialized() override {}
};

fuzz::ScratchFolder& Folder() {
    static fuzz::ScratchFolder folder("store_ledger");
    return folder;
}

engine::Engine& Engine() {
    static engine::Engine engine;
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    engine::Files::SetDataFolder(Folder().Path());
    (void)Engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::error_code ignored;
    std::filesystem::remove_all(Folder().Path() / "device", ignored);
    const auto path = LocalPlatformStore::LedgerFile();
    FUZZ_CHECK(engine::Files::WriteAllText(path, text), "the input could not be stored");
    const auto expected = StoreLedger::Read(text);

    device::StoreSettings settings;
    settings.products = {{"quendle.gold5", 1.0, "EUR", ""}};
    LocalPlatformStore store(settings);
    if (expected) {
        FUZZ_CHECK(store.Ledger() == *expected, "the store holds other than the file");
        const auto again = StoreLedger::Read(expected->ToText());
        FUZZ_CHECK(again && *again == *expected, "what was read does not write back the same");
    } else {
        FUZZ_CHECK(store.Ledger() == StoreLedger{}, "an unreadable file left something");
        auto aside = path;
        aside += ".unreadable";
        FUZZ_CHECK(engine::Files::ReadAllText(aside).Value() == text,
                   "the unreadable file was not set aside whole");
    }
    const std::size_t pending = store.Ledger().pending.size();
    Counting listener;
    store.Initialize({{"quendle.gold5", device::StoreProductKind::Consumable}}, listener);
    Engine().StepFrames(3);
    FUZZ_CHECK(listener.delivered == static_cast<int>(pending), "a pending purchase was not delivered once");
    for (const auto& purchase : StoreLedger(store.Ledger()).pending) {
        store.ConfirmPendingPurchase(purchase.productId);
    }
    const auto written = engine::Files::ReadAllText(path);
    if (written) {
        FUZZ_CHECK(StoreLedger::Read(*written), "the store wrote a file it cannot read");
    }
    store.RemoveListener(listener);
    return 0;
}

// The store stand-in's section "Store" of the settings file, which scripts what the phone's store
// answers in a headless run. A member the loader refuses changes nothing of the record; a record
// that loads starts a store that answers its initialisation and a purchase at most once each, and
// whose record of calls holds no receipt or transaction id.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "device/store/LocalPlatformStore.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"
#include "tests/fuzz/ScriptEngine.h"
#include "tests/fuzz/SettingsSection.h"

namespace {

using device::StoreSettings;

struct Heard final : device::StoreListener {
    int initialized = 0;
    int answers = 0;
    std::vector<std::string> secrets;
    void OnInitializeFailed(device::StoreInitializationFailure) override { ++initialized; }
    device::PurchaseProcessingResult ProcessPurchase(const device::StoreItem& purchased) override {
        ++answers;
        secrets.push_back(purchased.transactionId);
        secrets.push_back(purchased.receipt);
        return device::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const device::StoreItem&, device::StoreFailureReason) override { ++answers; }
    void OnInitialized() override { ++initialized; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static fuzz::ScratchFolder folder("store_script");
    engine::Log::SetStderrEnabled(false);
    engine::Files::SetDataFolder(folder.Path());
    (void)fuzz::ScriptEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read =
        fuzz::ReadSettingsSection<StoreSettings>(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) {
        return 0;
    }
    StoreSettings& settings = *read;
    // Long scripted delays are not waited out here.
    for (device::StandInAnswers* answers : {&settings.initialize, &settings.purchase, &settings.restore}) {
        answers->delaySeconds = answers->delaySeconds > 1.0 ? 1.0 : answers->delaySeconds;
    }
    std::error_code ignored;
    std::filesystem::remove_all(engine::Files::DataFolder() / "device", ignored);
    Heard heard;
    {
        device::LocalPlatformStore store(settings);
        store.Initialize({{"quendle.gold5", device::StoreProductKind::Consumable}}, heard);
        fuzz::ScriptEngine().StepFrames(15);
        FUZZ_CHECK(heard.initialized <= 1, "the initialisation answered twice");
        store.InitiatePurchase("quendle.gold5");
        fuzz::ScriptEngine().StepFrames(15);
        FUZZ_CHECK(heard.answers <= 1, "a purchase answered twice");
        store.RemoveListener(heard);
    }
    const auto record = engine::Files::ReadAllText(engine::Files::DataFolder() / "device" / "store.jsonl");
    for (const std::string& secret : heard.secrets) {
        FUZZ_CHECK(secret.empty() || !record || record->find(secret) == std::string::npos,
                   "the record holds a receipt or transaction id");
    }
    return 0;
}

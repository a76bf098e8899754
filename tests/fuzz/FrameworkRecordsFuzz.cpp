// The framework records' stored-text reader, as the data module reaches it: the text under the
// record's key in the preferences, loaded by its store. The first byte picks the record ('0' to
// '6' in table order), the rest is the stored text. A text is held whole or not at all; a held
// record saves back to a text that reads to the same text again, and the record's operations
// on stored values stay inside their types.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/AccountData.h"
#include "framework/core/AdvertisementData.h"
#include "framework/core/CurrencyData.h"
#include "framework/core/GameData.h"
#include "framework/core/InventoryData.h"
#include "framework/core/PlayerData.h"
#include "framework/core/StoredRecord.h"
#include "framework/core/TrackingData.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// Built on the first call and kept until the process ends, so the pointer handed to SetCurrent
// stays valid for every input.
engine::Preferences& Store() {
    static engine::Preferences store;
    return store;
}

// The two account records have no operations to exercise; these empty overloads exist so that Load
// can call Exercise for each record type.
void Exercise(norvo::PublicAccountData&) {}
void Exercise(norvo::PrivateAccountData&) {}

void Exercise(norvo::InventoryData& inventory) {
    // The loop walks its own copy, because AddItem works on the record's list while the loop is
    // running.
    const auto entries = inventory.Inventory();
    for (const auto& entry : entries) {
        FUZZ_CHECK(inventory.GetItemByID(entry.itemID).itemID == entry.itemID, "a lookup found another item");
        // The extremes push stored amounts to both ends of int: an amount of 1 plus INT_MAX, or of
        // -1 plus INT_MIN, does not fit, and signed overflow is undefined behaviour.
        inventory.AddItem(entry.itemID, std::numeric_limits<int>::max());
        inventory.AddItem(entry.itemID, std::numeric_limits<int>::min());
    }
    // Counted after the additions above, so the bound covers SetItemActive alone. An id the list
    // lacks may add one item, hence before + 1.
    const std::size_t before = inventory.Inventory().size();
    inventory.SetItemActive(std::numeric_limits<int>::min(), true);
    FUZZ_CHECK(inventory.Inventory().size() <= before + 1, "a lookup appended more than one item");
}

void Exercise(norvo::CurrencyData& currency) {
    // A copy again, since AddCurrency works on the record during the loop.
    const auto entries = currency.Currencies();
    for (const auto& entry : entries) {
        FUZZ_CHECK(currency.GetCurrencyByID(entry.currencyID).currencyID == entry.currencyID,
                   "a lookup found another currency");
        currency.AddCurrency(entry.currencyID, std::numeric_limits<int>::max());
        currency.AddCurrency(entry.currencyID, std::numeric_limits<int>::min());
    }
}

void Exercise(norvo::TrackingData& tracking) {
    (void)tracking.SecondsSinceLastLogin();
    (void)tracking.SecondsSinceLastInsterstitial();
    (void)tracking.MillisecondsAfterLastPause();
    // The first continue comes with no pause from this run before it; the pause and continue that
    // follow form the pair whose result is checked.
    tracking.ProcessInterstitialShow();
    tracking.ProcessAppContinue();
    tracking.ProcessAppPause();
    tracking.ProcessAppContinue();
    FUZZ_CHECK(tracking.Visible(), "a continue after a pause left the record hidden");
    // Two large doubles can add up to infinity, for example 1e308 plus this maximum; Load then
    // checks that the changed record still reads back.
    tracking.AddIAPRevenue(std::numeric_limits<double>::max());
}

void Exercise(norvo::PlayerData& player) {
    player.IncreaseMMR();
    player.ReduceMMR();
}

void Exercise(norvo::AdvertisementData& ad) {
    using Type = norvo::AdvertisementData::AdType;
    // The queries run before ResetPrices, so they see the values that came from the stored text.
    for (const Type type : {Type::RewardedAd, Type::InterstitialAd, Type::BannerAd}) {
        (void)ad.HasPriority(type);
        (void)ad.HasLastNetwork(type);
        (void)ad.HasLastApproxPrice(type);
        (void)ad.GetLastAdRequestStatus(type);
        ad.IncrementAdImpressionCount(type);
    }
    ad.ResetPrices();
}

template <class T>
void Load(std::string_view text) {
    // The preferences outlive a single input, so they are emptied first; otherwise a result could
    // depend on the inputs that ran before.
    Store().DeleteAll();
    Store().SetString(T::storageKey, text);
    // The reader's verdict on the same text is the expected answer that the store's load is
    // compared with below.
    const bool readable = engine::RecordJson::FromText<T>(text).Ok();
    norvo::GameData<T> store{std::string(T::storageKey)};
    bool published = false;
    store.SubscribeResultCallbackListener([&](std::string_view, bool success, const std::string&) {
        FUZZ_CHECK(!published, "a load published twice");
        FUZZ_CHECK(success == readable, "the load disagrees with the reader");
        published = true;
    });
    // The listener is subscribed before this call and the flag is checked right after it, so the
    // result must be published before RequestData returns.
    store.RequestData();
    FUZZ_CHECK(published, "a load published no result");
    FUZZ_CHECK((store.Data() != nullptr) == readable,
               "a record held without being read, or read and not held");
    if (!readable) {
        return;
    }
    // The comparison starts from the saved text, not the input, which may differ in spacing or
    // member order and still give the same record. Comparing texts also spares the record types an
    // equality operator.
    const std::string saved = engine::RecordJson::ToText(*store.Data());
    const auto again = norvo::ReadStoredRecord<T>(T::storageKey, saved);
    FUZZ_CHECK(again.has_value(), "the saved text does not read: " + saved);
    FUZZ_CHECK(engine::RecordJson::ToText(*again) == saved,
               "the saved text reads to another record: " + saved);

    // Runs after the round trip because it changes the record; the save that follows only has to
    // be readable, not equal to the earlier text.
    Exercise(*store.Data());
    store.SaveData();
    FUZZ_CHECK(norvo::ReadStoredRecord<T>(T::storageKey, Store().GetString(T::storageKey)).has_value(),
               "a record changed by its operations does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    engine::Preferences::SetCurrent(&Store());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no choice byte, and size - 1 below would wrap round to a huge length.
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The cast keeps the remainder within 0 to 6 for every byte: a zero byte gives -48, which
    // becomes 208, and 208 % 7 is 5, the player record. Without it, bytes below '0' would give
    // zero or negative remainders. Only remainder 6 reaches the default.
    switch (static_cast<std::uint8_t>(data[0] - '0') % 7) {
        case 0:
            Load<norvo::PublicAccountData>(text);
            break;
        case 1:
            Load<norvo::PrivateAccountData>(text);
            break;
        case 2:
            Load<norvo::InventoryData>(text);
            break;
        case 3:
            Load<norvo::CurrencyData>(text);
            break;
        case 4:
            Load<norvo::TrackingData>(text);
            break;
        case 5:
            Load<norvo::PlayerData>(text);
            break;
        default:
            Load<norvo::AdvertisementData>(text);
            break;
    }
    return 0;
}

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/json/RecordJson.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/ShopOfferTransaction.h"
#include "framework/core/StoredRecord.h"

namespace norvo {

// "shop_offer_transactions": every completed purchase, oldest first.
struct TransactionsRecord {
    static constexpr std::string_view storageKey = "shop_offer_transactions";

    std::vector<ShopOfferTransaction> completedTransactions;

    QUENDLE_JSON_FIELDS(TransactionsRecord, completedTransactions)
};

struct OfferUnlockEntry {
    int offerID = 0;
    // Unix milliseconds of the server clock.
    std::int64_t unlockedAt = 0;

    QUENDLE_JSON_FIELDS(OfferUnlockEntry, offerID, unlockedAt)
};

// "shop_offer_unlocks": when each offer unlocked; an unlock is permanent.
struct OfferUnlockRecord {
    static constexpr std::string_view storageKey = "shop_offer_unlocks";

    std::vector<OfferUnlockEntry> allRecords;

    QUENDLE_JSON_FIELDS(OfferUnlockRecord, allRecords)
};

// The economy's stored records in the preferences store, as the engine's JSON utility writes them.
struct EconomyRecordStore {
    // The stored record; none when the key is missing. A stored text that does not parse gives one
    // error line naming the key and reads as the empty record.
    template <class T>
    static std::optional<T> Load() {
        const engine::Preferences& preferences = engine::Preferences::Current();
        if (!preferences.HasKey(T::storageKey)) {
            return std::nullopt;
        }
        return ReadStoredRecord<T>(T::storageKey, preferences.GetString(T::storageKey)).value_or(T{});
    }

    template <class T>
    static void Store(const T& record) {
        engine::Preferences::Current().SetString(T::storageKey, engine::RecordJson::ToText(record));
    }
};

}  // namespace norvo

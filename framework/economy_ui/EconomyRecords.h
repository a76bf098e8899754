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
    // The stored record; none when the key is missing. A stored text that does not read is the
    // empty record, and the text is kept aside (KeepUnreadable) so that the next save, which
    // writes the record whole, does not lose the history it holds.
    template <class T>
    static std::optional<T> Load() {
        const engine::Preferences& preferences = engine::Preferences::Current();
        if (!preferences.HasKey(T::storageKey)) {
            return std::nullopt;
        }
        const std::string text = preferences.GetString(T::storageKey);
        auto record = engine::RecordJson::FromText<T>(text);
        if (!record) {
            KeepUnreadable(T::storageKey, text, record.Error());
            return T{};
        }
        return std::move(*record);
    }

    template <class T>
    static void Store(const T& record) {
        engine::Preferences::Current().SetString(T::storageKey, engine::RecordJson::ToText(record));
    }

    // Copies the text under the key followed by ".unreadable" (and ".2", ".3"... when that is
    // taken by an earlier one), with one error line naming both keys and the reason.
    static void KeepUnreadable(std::string_view storageKey, const std::string& text,
                               const std::string& error);
};

}  // namespace norvo

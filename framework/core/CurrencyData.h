#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"
#include "framework/core/EntryLookup.h"

namespace norvo {

struct CurrencyEntry {
    int currencyID = 0;
    int amount = 0;

    QUENDLE_JSON_FIELDS(CurrencyEntry, currencyID, amount)
};

// The framework economy's currency balances.
class CurrencyData {
public:
    static constexpr std::string_view storageKey = "currency_data";
    static constexpr std::string_view RecordName = "CurrencyData";

    CurrencyData() = default;
    explicit CurrencyData(std::vector<CurrencyEntry> entries) : currencies(std::move(entries)) {}

    // One currency, id 1, at 0.
    static CurrencyData DefaultRecord() { return CurrencyData({{1, 0}}); }
    static void StoreDefaultData();

    // The entry of that id; an unknown id gets an entry at 0, appended to the list. Changing the
    // entry changes the record; nothing here saves.
    CurrencyEntry& GetCurrencyByID(int id);
    // Adds the signed amount (stopping at the int limits).
    void AddCurrency(int id, int amount);

    const std::vector<CurrencyEntry>& Currencies() const { return currencies; }

private:
    std::vector<CurrencyEntry> currencies;
    EntryLookup<CurrencyEntry, &CurrencyEntry::currencyID> _lookup;

    QUENDLE_JSON_FIELDS(CurrencyData, currencies)
};

}  // namespace norvo

/*
 * Keeps currency balances in a list reached by id, creating missing entries on demand.
 */
#include "framework/core/CurrencyData.h"

#include "framework/core/StoredArithmetic.h"
#include "framework/core/StoredRecord.h"

namespace norvo {

void CurrencyData::StoreDefaultData() {
    StoreDefaultRecord<CurrencyData>();
}

// The reference points into the vector, so a later call that appends an entry can invalidate it.
CurrencyEntry& CurrencyData::GetCurrencyByID(int id) {
    return _lookup.Find(currencies, id, [](int newId) { return CurrencyEntry{newId, 0}; });
}

void CurrencyData::AddCurrency(int id, int amount) {
    CurrencyEntry& entry = GetCurrencyByID(id);
    entry.amount = AddSaturated(entry.amount, amount);
}

}  // namespace norvo

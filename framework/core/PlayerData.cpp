/*
 * Stores the default record through StoreDefaultRecord and moves the rating by half steps, testing
 * the bound first: 99.5 rises to 100 and then stays.
 */
#include "framework/core/PlayerData.h"

#include "framework/core/StoredRecord.h"

namespace norvo {

void PlayerData::StoreDefaultData() {
    StoreDefaultRecord<PlayerData>();
}

void PlayerData::IncreaseMMR() {
    if (mmr < 100.0f) {
        mmr += 0.5f;
    }
}

void PlayerData::ReduceMMR() {
    if (mmr > 5.0f) {
        mmr -= 0.5f;
    }
}

}  // namespace norvo

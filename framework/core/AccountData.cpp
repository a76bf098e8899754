/*
 * Hands each account record type to the shared template that stores its default record.
 */
#include "framework/core/AccountData.h"

#include "framework/core/StoredRecord.h"

namespace norvo {

void PublicAccountData::StoreDefaultData() {
    StoreDefaultRecord<PublicAccountData>();
}

void PrivateAccountData::StoreDefaultData() {
    StoreDefaultRecord<PrivateAccountData>();
}

}  // namespace norvo

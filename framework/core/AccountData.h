/*
 * Declares two account records, one public and one private, each with its own storage key, record
 * name, default values and JSON field list. A new member has to be added to the field list as
 * well.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace norvo {

// What the player shows to others; the game's data-collection pop-up changes collectData.
struct PublicAccountData {
    static constexpr std::string_view storageKey = "public_account_data";
    static constexpr std::string_view RecordName = "PublicAccountData";

    std::string playerName = "default player";
    std::string countryCode = "UK";
    bool collectData = true;

    // Built from the member initialisers above, so editing an initialiser changes the stored
    // default too.
    static PublicAccountData DefaultRecord() { return {}; }
    static void StoreDefaultData();

    QUENDLE_JSON_FIELDS(PublicAccountData, playerName, countryCode, collectData)
};

struct PrivateAccountData {
    static constexpr std::string_view storageKey = "private_account_data";
    static constexpr std::string_view RecordName = "PrivateAccountData";

    // Empty means that no address has been given.
    std::string email;

    static PrivateAccountData DefaultRecord() { return {}; }
    static void StoreDefaultData();

    QUENDLE_JSON_FIELDS(PrivateAccountData, email)
};

}  // namespace norvo

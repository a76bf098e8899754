/*
 * Runs each name through both the yes-or-no check and the value substitution, first for names that
 * must hide their value and then for names that must leave it readable.
 */
#include "engine/log/LogRedaction.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Matching works on parts of the folded name: "friendFbIds" becomes "friendfbids", which contains
// "fbid".
TEST(LogRedactionTest, NamesOfCredentialsAndIdsHideTheirValues) {
    // The names the backend's requests, the publisher clients' events and the analytics records use.
    for (const char* name : {"advertising_id", "AdvertisingId", "receipt",      "receiptData", "user_id",
                             "userId",         "USER_ID",       "auth-token",   "deviceToken", "accessToken",
                             "password",       "key",           "api_key",      "SessionKey",  "idfa",
                             "idfv",           "gaid",          "userAdId",     "jwt",         "fbId",
                             "friendFbIds",    "push_token",    "client_secret"}) {
        EXPECT_TRUE(LogRedaction::IsSecretName(name)) << name;
        EXPECT_EQ(LogRedaction::Shown(name, "v"), "(hidden)") << name;
    }
    // Near misses: "keywords" contains "key" but does not end with it, and "guildId" folds to
    // "guildid", which holds no listed part.
    for (const char* name : {"level", "level_id", "ad_unit_id", "keywords", "currency", "amount", "status",
                             "tracking_enabled", "session_id", "product_id", "nickname", "guildId"}) {
        EXPECT_FALSE(LogRedaction::IsSecretName(name)) << name;
        EXPECT_EQ(LogRedaction::Shown(name, "v"), "v") << name;
    }
}

}  // namespace
}  // namespace engine

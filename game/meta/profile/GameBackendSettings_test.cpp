#include "game/meta/profile/GameBackendSettings.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/crypto/Sha256.h"
#include "engine/log/LogCapture.h"
#include "engine/resources/Resources.h"
#include "game/meta/profile/EncryptionHelper.h"
#include "game/meta/profile/HashStringHelper.h"

namespace quendle {
namespace {

TEST(GameBackendSettingsTest, TheOverrideReplacesMembersAndTheAdminKeyComesOnlyFromOutside) {
    engine::LogCapture log;
    const auto settings = GameBackendSettings::FromTexts(
        R"({"backendBaseAddress":"https://a","requestHashPrefix":"abcdefghij","adminKey":"fromAsset"})",
        R"({"Other":{},"GameBackend":{"backendBaseAddress":"https://b","adminKey":"fromFile"}})", "fromEnv");
    EXPECT_EQ(settings.backendBaseAddress, "https://b");
    EXPECT_EQ(settings.requestHashPrefix, "abcdefghij");
    EXPECT_EQ(settings.adminKey, "fromEnv");
    EXPECT_FALSE(log.Contains("abcdefghij"));
}

TEST(GameBackendSettingsTest, TheShippedAssetHasEveryValueButNoAdminKey) {
    const std::string text = engine::Resources::LoadText(GameBackendSettings::ResourceName);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("adminKey"), std::string::npos);
    const auto settings = GameBackendSettings::FromTexts(text, "", "");
    EXPECT_EQ(settings.requestHashPrefix.size(), 10U);
    EXPECT_EQ(settings.profileHashSalt.size(), 9U);
    EXPECT_EQ(settings.savePassword.size(), 10U);
    EXPECT_EQ(settings.saveSalt.size(), 13U);
    EXPECT_EQ(settings.backendBaseAddress.rfind("https://", 0), 0U);
    EXPECT_FALSE(settings.supportGameId.empty());
    EXPECT_FALSE(settings.countryLookupAddress.empty());
}

TEST(HashStringHelperTest, DigestsSaltsAndTheirCheck) {
    GameBackendSettings settings;
    settings.requestHashPrefix = "PrefixTenC";
    GameBackendSettings::SetCurrent(settings);
    const std::string hash = HashStringHelper::GetSha256Hash("{\"a\":1}", "123uid");
    EXPECT_EQ(hash, engine::Sha256::HashHex("PrefixTenC123uid{\"a\":1}"));
    std::string upper = hash;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    EXPECT_TRUE(HashStringHelper::VerifySha256Hash("{\"a\":1}", "123uid", upper));
    EXPECT_FALSE(HashStringHelper::VerifySha256Hash("{\"a\":2}", "123uid", hash));
    EXPECT_FALSE(HashStringHelper::VerifySha256Hash("{\"a\":1}", "123uid", hash.substr(1)));
    std::set<std::string> salts;
    for (int i = 0; i < 50; ++i) {
        salts.insert(HashStringHelper::GetSalt());
    }
    EXPECT_GT(salts.size(), 45U);
    GameBackendSettings::SetCurrent(GameBackendSettings{});
}

TEST(EncryptionHelperTest, WrongPasswordsAndDamagedTextFail) {
    constexpr const char* settingsText = "nSV54Ol5UIhu7hFe0LHU2BNWSADIk98UPjrDwf6QUZ8f1l+XNmpcfgeHM5fTnORL";
    auto plain = EncryptionHelper::Decrypt(settingsText, "tstSavePwd", "tstSaveSalt13");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain.Value(), R"({"IsAudioMuted":true})");
    EXPECT_FALSE(EncryptionHelper::Decrypt(settingsText, "otherPwd!!", "tstSaveSalt13").Ok() &&
                 EncryptionHelper::Decrypt(settingsText, "otherPwd!!", "tstSaveSalt13").Value() ==
                     plain.Value());
    EXPECT_FALSE(EncryptionHelper::Decrypt("not base64!", "tstSavePwd", "tstSaveSalt13"));
}

}  // namespace
}  // namespace quendle

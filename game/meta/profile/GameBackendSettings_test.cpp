/*
 * Loads the backend settings from a file text, the asset and the environment, then exercises the
 * digest, salt and decryption helpers. The environment variable and the current settings are
 * shared by the whole process, so a test that sets one of them clears it again before it ends.
 */
#include "game/meta/profile/GameBackendSettings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "engine/crypto/Sha256.h"
#include "engine/log/LogCapture.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "game/meta/profile/EncryptionHelper.h"
#include "game/meta/profile/HashStringHelper.h"

namespace quendle {
namespace {

engine::SettingsFile File(std::string_view text) {
    return engine::SettingsFile::FromText(text, "Settings file s.json").Value();
}

TEST(GameBackendSettingsTest, TheFileOverridesMembersAndTheAdminKeyComesOnlyFromTheEnvironment) {
    // Created before the loads, so that the last expectation sees whatever they log.
    engine::LogCapture log;
    ::setenv(GameBackendSettings::AdminKeyVariable, "fromEnv", 1);
    const auto settings = engine::Settings::Load<GameBackendSettings>(
        File(R"({"GameBackend":{"backendBaseAddress":"https://b"}})"));
    // An admin key in the file makes the whole load fail, even while the environment holds one; it
    // is not just ignored.
    const auto withKey = engine::Settings::Load<GameBackendSettings>(
        File(R"({"GameBackend":{"backendBaseAddress":"https://b","adminKey":"fromFile"}})"));
    ::unsetenv(GameBackendSettings::AdminKeyVariable);
    ASSERT_TRUE(settings) << settings.Error();
    EXPECT_EQ(settings->backendBaseAddress, "https://b");
    // The file does not name this member, so its value shows that the asset fills what the file
    // leaves out.
    EXPECT_EQ(settings->requestHashPrefix, "devQuendle");
    EXPECT_EQ(settings->adminKey, "fromEnv");
    ASSERT_FALSE(withKey);
    EXPECT_EQ(withKey.Error(),
              "Settings file s.json: GameBackend.adminKey: a secret, taken only from the environment "
              "variable QUENDLE_ADMIN_KEY");
    EXPECT_FALSE(log.Contains("devQuendle"));
}

TEST(GameBackendSettingsTest, TheShippedAssetHasEveryValueButNoAdminKey) {
    // An empty settings file overrides nothing, so the values below are the asset's own.
    const auto settings = engine::Settings::Load<GameBackendSettings>(engine::SettingsFile{});
    ASSERT_TRUE(settings) << settings.Error();
    EXPECT_EQ(settings->requestHashPrefix.size(), 10U);
    EXPECT_EQ(settings->profileHashSalt.size(), 9U);
    EXPECT_EQ(settings->savePassword.size(), 10U);
    EXPECT_EQ(settings->saveSalt.size(), 13U);
    EXPECT_EQ(settings->backendBaseAddress.rfind("https://", 0), 0U);
    EXPECT_FALSE(settings->supportGameId.empty());
    EXPECT_FALSE(settings->countryLookupAddress.empty());
}

TEST(HashStringHelperTest, DigestsSaltsAndTheirCheck) {
    GameBackendSettings settings;
    settings.requestHashPrefix = "PrefixTenC";
    GameBackendSettings::SetCurrent(settings);
    const std::string hash = HashStringHelper::GetSha256Hash("{\"a\":1}", "123uid");
    // Fixes the order of the hashed parts: prefix, then salt, then text.
    EXPECT_EQ(hash, engine::Sha256::HashHex("PrefixTenC123uid{\"a\":1}"));
    std::string upper = hash;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    EXPECT_TRUE(HashStringHelper::VerifySha256Hash("{\"a\":1}", "123uid", upper));
    EXPECT_FALSE(HashStringHelper::VerifySha256Hash("{\"a\":2}", "123uid", hash));
    // One digit short: 63 of the 64 hex digits must not pass as a match.
    EXPECT_FALSE(HashStringHelper::VerifySha256Hash("{\"a\":1}", "123uid", hash.substr(1)));
    std::set<std::string> salts;
    for (int i = 0; i < 50; ++i) {
        salts.insert(HashStringHelper::GetSalt());
    }
    // Fifty draws from about two billion values hardly ever repeat; the bound still leaves room
    // for four repeats.
    EXPECT_GT(salts.size(), 45U);
    // Leaves a default record behind, so that this prefix does not reach later tests.
    GameBackendSettings::SetCurrent(GameBackendSettings{});
}

// A generator kept in the process hands a forked child the parent's next salts; the secure
// source reseeds after a fork, so the two draw apart.
TEST(HashStringHelperTest, AForkedProcessDrawsSaltsOfItsOwn) {
    constexpr int count = 4;
    const auto draw = [] {
        std::string salts;
        for (int i = 0; i < count; ++i) {
            salts += HashStringHelper::GetSalt() + " ";
        }
        return salts;
    };
    (void)draw();  // the source is in use before the fork
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must end in _exit: returning from here would run the remaining tests a second time
    // in the copied process.
    if (child == 0) {
        ::close(channel[0]);
        const std::string salts = draw();
        // Four salts of at most ten digits, each with a space, are at most 44 bytes, which a pipe
        // takes in a single write.
        const bool written =
            ::write(channel[1], salts.data(), salts.size()) == static_cast<ssize_t>(salts.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    std::string childSalts;
    char buffer[256];
    // The read gives 0 only once every write end is closed, so the parent has to close its own
    // copy before this loop or it would wait forever.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        childSalts.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Drawn after the fork, from the same starting point as the child's: a generator copied with
    // the process would give the same four salts here.
    const std::string parentSalts = draw();
    ASSERT_FALSE(childSalts.empty());
    EXPECT_NE(childSalts, parentSalts);
}

TEST(EncryptionHelperTest, WrongPasswordsAndDamagedTextFail) {
    constexpr const char* settingsText = "nSV54Ol5UIhu7hFe0LHU2BNWSADIk98UPjrDwf6QUZ8f1l+XNmpcfgeHM5fTnORL";
    auto plain = EncryptionHelper::Decrypt(settingsText, "tstSavePwd", "tstSaveSalt13");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain.Value(), R"({"IsAudioMuted":true})");
    // A wrong password may still decrypt to some garbage without an error, so the test rules out
    // only a success with the same text.
    EXPECT_FALSE(EncryptionHelper::Decrypt(settingsText, "otherPwd!!", "tstSaveSalt13").Ok() &&
                 EncryptionHelper::Decrypt(settingsText, "otherPwd!!", "tstSaveSalt13").Value() ==
                     plain.Value());
    // The space becomes '+', which Base64 allows, but the '!' stays and makes the decoding fail.
    EXPECT_FALSE(EncryptionHelper::Decrypt("not base64!", "tstSavePwd", "tstSaveSalt13"));
}

}  // namespace
}  // namespace quendle
